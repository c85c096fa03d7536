#include <gtest/gtest.h>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "screens/party/party_mgmt_widgets.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A picked hero in training offers to end it: free in its last five minutes, for diamonds before, and the press is
// reported to the screen as the place's skip.
class PartyCellSkipTest : public ScreenTest {
 protected:
  Weak<PartyMgmtCell> ShowCell(int32_t secondsLeft) {
    StartNewPlayer();
    GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                       PlayerViewingContextSource::HomeScene);
    engine::Engine& engine = driver.GetEngine();
    engine.GetAssets().Provide("scenes/skip_test.xml", R"(<Scene><Include template="party/party_slot"/></Scene>)");
    engine.Scenes().Load("SkipTest");
    const Weak<PartyMgmtCell> cell = engine.Scenes().ActiveScene()->Root().GetInChildren<PartyMgmtCell>();
    hero = Character::CreateWithBaseInitials(STARTING_HERO);
    hero->SetStatus(CharacterWorldStatus::Training);
    hero->SetStatusStartTime(DateTime::Now().ToUnixMilliseconds() - 1000);
    hero->Data()->statusCostSeconds = secondsLeft + 1;
    cell->Init(0, hero);
    cell->onCellActionPressed = [this](PartyMgmtCell&, PartyMgmtCell::CellAction action) { actions.push_back(action); };
    driver.Run(0.1);
    return cell;
  }

  Ref<Character> hero;
  std::vector<PartyMgmtCell::CellAction> actions;
};

TEST_F(PartyCellSkipTest, APickedHeroInTrainingOffersAFreeSkipInItsLastFiveMinutesAndAPaidOneBefore) {
  for (const auto& [seconds, title] : {std::pair{300, "Free Skip"}, std::pair{301, "Skip"}}) {
    SCOPED_TRACE(seconds);
    actions.clear();
    const Weak<PartyMgmtCell> cell = ShowCell(seconds);
    const Weak<SceneObject> button = cell->Object().Find("skipButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsActiveSelf()) << "not before the hero is picked";
    cell->SetState(PartyMgmtCell::States::Selected);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_EQ(button->GetInChildren<Text>()->GetText(), title);
    button->Get<engine::Button>()->onClick();
    EXPECT_EQ(actions, std::vector{PartyMgmtCell::CellAction::Skip});
    // Once the training is over, there is nothing to skip.
    hero->SetInReservesStatus();
    cell->Refresh();
    EXPECT_FALSE(button->IsActiveSelf());
  }
}

}  // namespace
}  // namespace velmora
