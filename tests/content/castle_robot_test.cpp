#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/build_paths.h"
#include "core/json/archive.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/save/player_save_data.h"
#include "support/fakes/fake_session.h"
#include "support/shipped_game.h"
#include "support/story_player.h"

namespace velmora {
namespace {

constexpr double SECONDS_PER_DAY = 86400;
// The castle's level that the late game leaves, and the days in which the next level's missions were done (about
// eleven when this was written), with some slack.
constexpr int32_t LATE_GAME_CASTLE = 5;
constexpr double DAYS_FOR_THE_SIXTH_LEVELS_MISSIONS = 16;
constexpr TomeClass TRIALS[] = {TomeClass::Force, TomeClass::Wisdom, TomeClass::Faith, TomeClass::Valor};

class CastleRobotTest : public ShippedGame {
 protected:
  // The player whom the late game leaves.
  Player& LoadTheLateGame() {
    std::ifstream in(BuildPaths::TestsDir() / "journeys" / "saves" / "late_game.json");
    std::stringstream text;
    text << in.rdbuf();
    return Get<FakeSession>().LoadGame(MakeRef<PlayerSaveData>(FromJson<PlayerSaveData>(text.str()).Value()));
  }

  bool AreMissionsDone(int32_t level) {
    const auto missions = Get<IPlayerKingdomLevelManager>().GetMissionsForLevel(level);
    return std::ranges::all_of(missions, [](const auto& mission) { return mission->IsCompleted(); });
  }
};

// After the story the same player plays three sessions a day, offline and buying nothing: the mines collected, the free
// summons, the story's stages again on Hard, a trial's next levels in turn, campaign stages and their boxes, whose
// medals raise the pillars of power, the spare copies of heroes given to the ascension altar and then to the level-up
// altar. The sixth level's missions (heroes at rank 3, ascensions, the pillars) are done within some days.
TEST_F(CastleRobotTest, TheSixthLevelsMissionsAreDoneBySteadyPlay) {
  Player& player = LoadTheLateGame();
  ASSERT_EQ(Get<IPlayerKingdomLevelManager>().KingdomLevel(), LATE_GAME_CASTLE);
  StoryPlayer robot(container, player);
  robot.keepsAll = true;
  robot.TakeMines();
  for (int32_t session = 0;
       !AreMissionsDone(LATE_GAME_CASTLE + 1) && robot.seconds < DAYS_FOR_THE_SIXTH_LEVELS_MISSIONS * SECONDS_PER_DAY;
       ++session) {
    StoryPlayer::Session plan{.stages = 3,
                              .trial = TRIALS[session % std::size(TRIALS)],
                              .trialLevels = 2,
                              .campaignStages = 5,
                              .mineLevel = 5,
                              .expeditionLevel = 10};
    const double before = robot.seconds;
    clock.Advance(TimeSpan::FromHours(plan.hours));
    robot.Play(plan);
    // A stage that waited for its energy moved the day on.
    clock.Advance(TimeSpan::FromSeconds(robot.seconds - before - plan.hours * 3600));
  }
  EXPECT_TRUE(AreMissionsDone(LATE_GAME_CASTLE + 1)) << "after " << robot.seconds / SECONDS_PER_DAY << " days";
}

}  // namespace
}  // namespace velmora
