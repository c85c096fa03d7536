#include <gmock/gmock.h>

#include <map>
#include <string>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/save/player_data.h"
#include "journeys/saved_game.h"
#include "screens/kingdom/castle_screens.h"
#include "support/go_outcome.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

const std::string LATE_SAVE = ReadSavedGame("late_game.json");

class CastleMissionGoTest : public ScreenTest {
 protected:
  CastleMissionGoTest() : ScreenTest(HourAfterSaving(LATE_SAVE)) { driver.Allow("dedovo-event-initSession"); }

  // Where the "Go" of the second castle level's mission to upgrade a mine leads the player of this save.
  std::string GoOfTheMineMission(const char* save) {
    StartFromSave(ReadSavedGame(save));
    EXPECT_FALSE(Me().HasMineThatCanGrow());
    Me().Data().kingdomData.kingdomLevel = 2;  // the castle raised, as these players can at once
    LoadScene("KingdomScene");
    driver.Run(1.5);
    auto& castle =
        driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer().Resolve<CastleOverviewScreenViewModel>();
    castle.Refresh();
    for (const auto& row : castle.allMissionModels) {
      if (!row->missionDescription.starts_with("Upgrade 1 Mine to level 5")) continue;
      row->OnGoButtonClicked();
      return GoOutcome(driver);
    }
    return "no such mission";
  }
};

// Every mission of every castle level, as the content gives them to a player of the late game: its "Go" leads to the
// place where the mission is advanced, or to the advisor while that screen is not open.
TEST_F(CastleMissionGoTest, EveryMissionsGoLeadsWhereItIsDone) {
  const std::map<std::string, std::string> expected = {
      {"Command 4 heroes", "popup summonsList"},
      {"Train hero skills using 5 Training Dummies", "heroes Reserves"},
      {"Command 2 heroes at rank 2", "heroes Reserves"},
      {"Summon 5 times", "popup summonsList"},
      {"Upgrade 1 Mine to level 5", "heroes Mining"},
      {"Command 5 heroes at rank 2", "heroes Reserves"},
      {"Complete 5 Campaign stages", "CampaignsScene"},
      {"Sacrifice 3 heroes", "altars"},
      {"Command 2 heroes at rank 3", "heroes Reserves"},
      {"Defeat Force King's Trials level 3", "RavezezoScene"},
      {"Train hero stats using 20 Tomes", "heroes Reserves"},
      {"Upgrade 1 Expedition to level 10", "heroes Exploring"},
      {"Command 5 heroes at rank 3", "heroes Reserves"},
      {"Ascend 3 times", "altars"},
      {"Upgrade 4 times in the Pillars of Power", "pillars"},
      {"Command 3 heroes at rank 4", "heroes Reserves"},
      {"Complete 20 stages at Hard difficulty", "stage Hard"},
      {"Defeat Wisdom King's Trials level 8", "RavezezoScene"},
      {"Upgrade 1 Mine to level 40", "heroes Mining"},
      {"Command 6 heroes at rank 4", "heroes Reserves"},
      {"Command 5 heroes at ascend level 2", "altars"},
      {"Complete 40 King's Trials", "RavezezoScene"},
      {"Command 3 heroes at rank 5", "heroes Reserves"},
      {"Complete 30 stages at Brutal difficulty", "stage Brutal"},
      {"Defeat Faith King's Trials level 14", "RavezezoScene"},
      {"Upgrade 2 Expeditions to level 30", "heroes Exploring"},
      {"Command 5 heroes at rank 5", "heroes Reserves"},
      {"Command 4 heroes at ascend level 4", "altars"},
      {"Complete 20 stages at Nightmare difficulty", "stage Nightmare"},
      {"Defeat Valor King's Trials level 18", "RavezezoScene"},
  };

  StartFromSave(LATE_SAVE);
  // The castle at each level in turn, in a kingdom loaded afresh for each tap.
  const auto castleAt = [&](int32_t level) -> CastleOverviewScreenViewModel& {
    Me().Data().kingdomData.kingdomLevel = level;
    GetContainer().Resolve<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
    LoadScene("KingdomScene");
    driver.Run(1.5);
    auto& castle =
        driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer().Resolve<CastleOverviewScreenViewModel>();
    castle.Refresh();
    return castle;
  };
  std::map<std::string, std::string> found;
  for (int32_t level = 1; !castleAt(level).IsCastleMaxLevel(); ++level) {
    const size_t missions = castleAt(level).allMissionModels.size();
    for (size_t i = 0; i < missions; ++i) {
      auto& row = *castleAt(level).allMissionModels[i];
      const std::string description = row.missionDescription.substr(0, row.missionDescription.find(" ("));
      row.OnGoButtonClicked();
      found[description] = GoOutcome(driver);
    }
  }
  EXPECT_EQ(found, expected);
}

// At the second castle level the mission to upgrade a mine may come before any mine is open: its "Go" then leaves the
// player in the kingdom, where the mines' buildings say when they open, rather than on an army screen with an empty
// tab.
TEST_F(CastleMissionGoTest, TheMissionToUpgradeAMineLeavesThePlayerInTheKingdomWhileNoMineIsOpen) {
  EXPECT_EQ(GoOfTheMineMission("castle_ready.json"), "KingdomScene");
}

// Once the forest's mine is open but not yet entered, the mission's "Go" enters it, as a tap on its building does.
TEST_F(CastleMissionGoTest, TheMissionToUpgradeAMineEntersAnOpenMineNotYetEntered) {
  EXPECT_EQ(GoOfTheMineMission("mid_story.json"), "heroes Mining");
}

}  // namespace
}  // namespace velmora
