#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "journeys/written_save.h"

namespace velmora {
namespace {

// The prologue and the first episode.
constexpr size_t EPISODES_WON = 2;

using MidStory = WrittenSave;

// tests/journeys/saves/mid_story.json is what this play leaves: a new player takes Wren and the simulated player
// plays the prologue and the first episode on Normal, as it does at the start of the late game, and stops at home with
// the second episode's first stage the next to play.
TEST_F(MidStory, IsWhatPlayingTheFirstEpisodeLeaves) {
  std::vector<StageRow> table;
  ASSERT_NO_FATAL_FAILURE(PlayTheStoryFromTheStart(EPISODES_WON, table));
  LoadScene("HomeScene");
  driver.Run(3);
  ExpectSaveFollows("mid_story.json", StoryFacts);
}

}  // namespace
}  // namespace velmora
