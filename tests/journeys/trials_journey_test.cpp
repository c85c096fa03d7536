#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/text/format.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "support/pictures.h"

namespace velmora {
namespace {

constexpr char FORCE_PROGRESS[] = "/playerData/ravezezoProgressData/progressData/0";

// The late player, who has climbed the Force trial's first seven levels, plays it on from the play modes.
class TrialsJourney : public BattleJourney {
 protected:
  TrialsJourney() : BattleJourney(LateGameDriverOptions()) {}

  nlohmann::json Force() const { return nlohmann::json::parse(driver.Get(FORCE_PROGRESS)); }
  int32_t TimesWon(int32_t level) const {
    const nlohmann::json force = Force();
    for (const auto& entry : force.at("perLevelData"))
      if (entry.at("levelNumber") == level) return entry.at("timesCompleted");
    return 0;
  }
  // A battle of the level's boss fought out on the board, automatically.
  void FightAutomatically(const std::string& level) {
    Script("tap " + level +
           "/battleButton\nwait \"Battle!\"\nwait \"FIGHT\"\ntap \"FIGHT\"\nwait BattleScene/hud 20\n");
    ReadExplanation();
    Script("tap \"AUTO\"\n");
    // Until the board is left, every ability met for the first time read on the way.
    for (int second = 0; second < 300 && Manager(); ++second) {
      if (!ReadExplanation()) driver.Run(1);
    }
    ASSERT_FALSE(Manager()) << driver.Look();
  }
};

TEST_F(TrialsJourney, TheForceTrialsNextLevelIsWonOnTheBoardAndPaysItsTomes) {
  Script(BACK_IN_THE_KINGDOM);
  Script(TRIALS_OPENED);
  Script("wait \"Force Trial\"\n");
  TakePicture(driver, "trials_list");
  Script(
      "tap force/enterButton\nwait \"Force Trials\"\nwait level_1\ndrag levelScroll 0 -1300\nrun 1\nwait "
      "level_8/battleButton\n");
  TakePicture(driver, "trial_levels");
  EXPECT_EQ(Force().at("maxUnlockedLevel"), 7);
  const int64_t energy = std::stoll(driver.Get("/playerData/worldEnergyData/energyRemaining"));

  FightAutomatically("level_8");
  ASSERT_TRUE(ReadingUntil("\"Force Trials: Level 8 Victory!\"", false, 30)) << driver.Look();
  EXPECT_TRUE(driver.Sees("\"PLAY AGAIN\""));
  EXPECT_TRUE(driver.Sees("\"NEXT LEVEL\""));
  TakePicture(driver, "trial_victory");
  EXPECT_EQ(Force().at("maxUnlockedLevel"), 8);
  EXPECT_EQ(TimesWon(7), 1);
  EXPECT_LT(std::stoll(driver.Get("/playerData/worldEnergyData/energyRemaining")), energy)
      << "the battle spent its energy";
  for (int tap = 0; tap < 10 && driver.Sees("\"Force Trials: Level 8 Victory!\""); ++tap) {
    if (driver.Sees("\"Tap to collect\""))
      Script("tap \"Tap to collect\"\n");
    else if (driver.Sees("VictoryAnimationManager/content/tapToSkip"))
      Script("tap VictoryAnimationManager/content/tapToSkip\n");
    driver.Run(1);
  }
  // Back on the levels, the ninth is open now.
  Script("gone \"Force Trials: Level 8 Victory!\" 20\nwait \"Force Trials\"\n");
  EXPECT_TRUE(driver.Sees("level_9/battleButton")) << driver.Look();
}

// The player at the top of the castle, who has won the Faith trial up to its seventeenth level, plays its highest
// levels: the eighteenth and, by the victory's "NEXT LEVEL", the nineteenth, each on the board automatically.
class TopTrialsJourney : public BattleJourney {
 protected:
  TopTrialsJourney() : BattleJourney(FromSaveRecord(ReadSavedGame("castle_top.json"))) {}

  int32_t FaithWonUpTo() const {
    for (const auto& trial : nlohmann::json::parse(driver.Get("/playerData/ravezezoProgressData/progressData")))
      if (trial.at("ravezezoId") == "faith") return trial.at("maxUnlockedLevel");
    return -1;
  }
  // Fights the battle that its "FIGHT" starts to its end, and reads the victory's title.
  void FightToVictory(int32_t level) {
    Script("wait \"FIGHT\"\ntap \"FIGHT\"\nwait BattleScene/hud 20\n");
    ReadExplanation();
    // The game keeps auto on from one battle to the next.
    if (driver.Sees("BattleScene/hud/bottomBar/autoBattleButton/autoToggle/off")) Script("tap \"AUTO\"\n");
    for (int second = 0; second < 300 && Manager(); ++second) {
      if (!ReadExplanation()) driver.Run(1);
    }
    ASSERT_FALSE(Manager()) << driver.Look();
    ASSERT_TRUE(ReadingUntil(Format("\"Faith Trials: Level {0} Victory!\"", level), false, 30)) << driver.Look();
  }
};

TEST_F(TopTrialsJourney, TheFaithTrialsEighteenthAndNineteenthLevelsAreWonOnTheBoard) {
  Script(std::string(BACK_IN_THE_KINGDOM) + "run 2\n");
  Script(TRIALS_OPENED);
  Script(
      "tap faith/enterButton\nwait \"Faith Trials\"\nwait level_1\ndrag levelScroll 0 -6000\nrun 1\n"
      "drag levelScroll 0 -6000\nrun 1\nwait level_18/battleButton\n");
  // The last two levels wait behind the eighteenth.
  EXPECT_TRUE(driver.Sees("\"Complete level 18 to unlock\"")) << driver.Look();
  EXPECT_TRUE(driver.Sees("\"Complete level 19 to unlock\"")) << driver.Look();
  TakePicture(driver, "trial_top_levels");
  ASSERT_EQ(FaithWonUpTo(), 17);

  Script("tap level_18/battleButton\nwait \"Battle!\"\n");
  FightToVictory(18);
  EXPECT_EQ(FaithWonUpTo(), 18);
  Script("wait \"NEXT LEVEL\"\nrun 1\ntap \"NEXT LEVEL\"\nwait \"Battle!\"\n");
  FightToVictory(19);
  EXPECT_EQ(FaithWonUpTo(), 19);
  TakePicture(driver, "trial_nineteenth_won");
  // Back on the levels, the last is open now.
  Script(
      "wait \"Continue\"\nrun 1\ntap \"Continue\"\ngone \"Faith Trials: Level 19 Victory!\" 20\nwait \"Faith Trials\"\n"
      "run 1\n");
  EXPECT_FALSE(driver.Sees("\"Complete level 19 to unlock\"")) << driver.Look();
  EXPECT_TRUE(driver.Sees("level_20/battleButton")) << driver.Look();
}

}  // namespace
}  // namespace velmora
