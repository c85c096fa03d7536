#include <gtest/gtest.h>

#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "journeys/saved_game.h"
#include "support/screen_test.h"
#include "support/story_player.h"

namespace velmora {
namespace {

// The player of the late save, back an hour after it was written.
class HigherDifficulties : public ScreenTest {
 protected:
  HigherDifficulties() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {}
};

// The player of the late save has won the first four episodes on Brutal and the last on Hard. Coming back to the home
// screen, the same heroes go on with the last episode on Brutal and, with what its stages give and a return to the
// last stage won after a defeat, win it up to its boss: no stage stands higher than its rewards lead. The boss is
// the story's steepest step on every difficulty, and a win there rests on the dice as on Normal.
TEST_F(HigherDifficulties, ThePartyThatWonBrutalUpToTheLastEpisodeGoesOnThroughThatEpisodeOnBrutalToo) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("HomeScene");
  StoryPlayer robot(GetContainer(), Me());
  robot.PlayAt(SagaDifficulty::Brutal);
  const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
  std::vector<StageRow> table;
  const auto& stages = episodes.back()->stages;
  for (auto node = stages.begin(); node + 1 != stages.end(); ++node) {
    ASSERT_TRUE(robot.Play(*node, StoryPlayer::EnergyCost(episodes.size() - 1), table))
        << "Brutal stops at " << table.back().stage << " with a party of " << table.back().power;
  }
}

}  // namespace
}  // namespace velmora
