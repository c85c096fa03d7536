#include <gtest/gtest.h>

#include "core/di/container.h"
#include "core/time/time_formatter.h"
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

// A busy hero's place counts its work's time down with the game's clock, where its level is written, and shows the
// hero's next state once the time is up: the level again, and no skip. A page of the reserves shows no time.
TEST_F(PartyCellSkipTest, AHerosPlaceCountsItsWorkDownAndShowsItsLevelOnceTheTimeIsUp) {
  const Weak<PartyMgmtCell> cell = ShowCell(90);
  cell->SetState(PartyMgmtCell::States::Selected);
  const Weak<SceneObject> timer = cell->Object().Find("statusTimer");
  const Weak<SceneObject> skip = cell->Object().Find("skipButton");
  ASSERT_TRUE(timer && skip);
  const auto shown = [&] { return timer->Find("statusTime")->Get<Text>()->GetText(); };
  EXPECT_TRUE(timer->IsActiveSelf());
  EXPECT_TRUE(skip->IsActiveSelf());
  EXPECT_EQ(shown(), TimeFormatter::GetTimeDescription(hero->StatusSecondsLeft(), true));
  const std::string before = shown();
  driver.Skip(TimeSpan::FromSeconds(30));
  driver.Run(1.1);
  EXPECT_NE(shown(), before) << "it counts down with the game's clock";
  EXPECT_EQ(shown(), TimeFormatter::GetTimeDescription(hero->StatusSecondsLeft(), true));
  driver.Skip(TimeSpan::FromSeconds(61));
  driver.Run(0.1);
  EXPECT_FALSE(timer->IsActiveSelf()) << "the time is up";
  EXPECT_FALSE(skip->IsActiveSelf());
  EXPECT_TRUE(cell->Object().Find("levelText")->GetInParents<Image>()->IsActiveSelf());
  // The same hero busy again, on a page of the reserves: where it is, not for how long.
  hero->SetStatusStartTime(DateTime::Now().ToUnixMilliseconds());
  hero->Data()->statusCostSeconds = 600;
  cell->Init(0, hero, {}, CharacterWorldStatus::Reserves);
  EXPECT_FALSE(timer->IsActiveSelf());
  cell->Init(0, hero);
  EXPECT_TRUE(timer->IsActiveSelf());
}

}  // namespace
}  // namespace velmora
