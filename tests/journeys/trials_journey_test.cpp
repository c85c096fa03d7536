#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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
  Script(LATE_GAME_OPENING);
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

}  // namespace
}  // namespace velmora
