#include <gtest/gtest.h>

#include "core/di/container.h"
#include "core/text/enum.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "support/hero_builder.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A hero that has trained for its next level on the training grounds takes it from its place: a level that brings
// hero points is celebrated over the whole screen, which goes again once the celebration is over; any other level
// only has its words rise over the place.
class PartyCellLevelUpTest : public ScreenTest {
 protected:
  Weak<PartyMgmtCell> ShowTrainee(int32_t level) {
    StartNewPlayer();
    GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                       PlayerViewingContextSource::HomeScene);
    engine::Engine& engine = driver.GetEngine();
    engine.GetAssets().Provide("scenes/level_up_test.xml", R"(<Scene><Include template="party/party_slot"/></Scene>)");
    engine.Scenes().Load("LevelUpTest");
    const Weak<PartyMgmtCell> cell = engine.Scenes().ActiveScene()->Root().GetInChildren<PartyMgmtCell>();
    // A rank whose levels go far beyond the one trained for.
    const std::string figure = DataLoader::GetCharactersBaseDataByID(STARTING_HERO)->charClass;
    hero = HeroBuilder().Kind([&](CharacterBaseData& kind) { kind.charClass = figure; }).Level(level, 5).Build();
    hero->SetStatus(CharacterWorldStatus::TrainingGrounds);
    // Long enough on the grounds for any stint.
    hero->SetStatusStartTime(DateTime::Now().ToUnixMilliseconds() - 30LL * 24 * 3600 * 1000);
    cell->Init(0, hero, {}, CharacterWorldStatus::TrainingGrounds);
    driver.Run(0.1);
    return cell;
  }

  Weak<CharacterLeveledUp> Celebration() {
    return driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<CharacterLeveledUp>();
  }

  // The first level from `from` on whose next level does (or does not) bring hero points.
  static int32_t LevelBefore(bool bringsPoints, int32_t from = 1) {
    for (int32_t level = from; level < 60; ++level) {
      if ((ProgressionSystem::HeroPointsPerLevel(level + 1) >= 1) == bringsPoints) return level;
    }
    return 0;
  }

  Ref<Character> hero;
};

TEST_F(PartyCellLevelUpTest, ALevelWithHeroPointsIsCelebratedAndAnyOtherOnlyRisesOverThePlace) {
  for (const bool bringsPoints : {true, false}) {
    SCOPED_TRACE(bringsPoints);
    const int32_t level = LevelBefore(bringsPoints);
    ASSERT_GT(level, 0);
    const Weak<PartyMgmtCell> cell = ShowTrainee(level);
    ASSERT_EQ(hero->CurrentTrainingGroundsState(), Character::TrainingState::Ready);
    cell->LevelUpPressed();
    driver.Run(0.1);
    EXPECT_EQ(hero->Level(), level + 1);
    EXPECT_EQ(static_cast<bool>(Celebration()), bringsPoints);
    if (bringsPoints) {
      Celebration()->Skip();
      driver.Run(10);
      EXPECT_FALSE(Celebration()) << "the celebration goes once it is over";
    } else {
      driver.Wait("\"Level Up!\"");
    }
  }
}

// A picked trainee's upgrade button stands where its bar of the training grounds was: the bar once stayed under the
// button, and comes back once the button goes.
TEST_F(PartyCellLevelUpTest, ATraineesBarGivesWayToTheUpgradeButton) {
  const Weak<PartyMgmtCell> cell = ShowTrainee(LevelBefore(false));
  const Weak<SceneObject> bar = cell->Object().Find("xpSlider");
  const Weak<SceneObject> upgrade = cell->Object().Find("upgradeButton");
  ASSERT_TRUE(bar->IsActiveSelf());
  cell->allowUpgradeHeroButton = [](const PartyMgmtCell&) { return true; };
  cell->SetState(PartyMgmtCell::States::Selected);
  driver.Run(0.1);
  EXPECT_TRUE(upgrade->IsActiveSelf());
  EXPECT_FALSE(bar->IsActiveSelf());
  cell->SetState(PartyMgmtCell::States::Default);
  driver.Run(0.1);
  EXPECT_FALSE(upgrade->IsActiveSelf());
  EXPECT_TRUE(bar->IsActiveSelf());
}

// The bubble that tells what opens a place is only for an empty place of the training grounds not open yet, and says
// the level that opens it; every other place has none, and a place that opens, or takes a hero, loses it.
TEST_F(PartyCellLevelUpTest, OnlyAnEmptyLockedPlaceOfTheTrainingGroundsHasItsBubble) {
  const Weak<PartyMgmtCell> cell = ShowTrainee(LevelBefore(false));
  const struct {
    bool withHero;
    CharacterWorldStatus panel;
    bool locked;
    bool bubble;
  } cases[] = {
      {false, CharacterWorldStatus::TrainingGrounds, true, true},
      {false, CharacterWorldStatus::TrainingGrounds, false, false},
      {true, CharacterWorldStatus::TrainingGrounds, false, false},
      {false, CharacterWorldStatus::Mining, true, false},
      {false, CharacterWorldStatus::Reserves, true, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.withHero << " " << EnumName(each.panel) << " " << each.locked);
    cell->Init(1, each.withHero ? hero : Ref<Character>{}, {}, each.panel);
    cell->SetLocked(each.locked);
    EXPECT_EQ(cell->IsTooltipEnabled(), each.bubble);
  }
  cell->Init(1, {}, {}, CharacterWorldStatus::TrainingGrounds);
  cell->SetLocked(true);
  cell->HandleLocked(CharacterWorldStatus::TrainingGrounds);
  driver.Wait("\"*Slot 2*Upgrade to level * to unlock\"");
  // Opened, the place's bubble goes at once.
  cell->SetLocked(false);
  driver.Run(0.1);
  EXPECT_FALSE(driver.Sees("\"*Upgrade to level * to unlock\""));
}

}  // namespace
}  // namespace velmora
