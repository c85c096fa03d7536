/*
 * Builds an episode graph in memory, linking each added stage and its predecessor in both
 * directions, so that code under test can walk it forwards from the root or back from a later
 * stage.
 */
#include "support/story_episodes.h"

#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"

namespace velmora {

Ref<EpisodeIndex> MakeSmallEpisode(int32_t number, EpisodeType type) {
  const auto episode = MakeRef<EpisodeIndex>();
  episode->episodeData = MakeRef<EpisodeData>();
  episode->episodeData->episodeNumber = number;
  episode->episodeData->episodeType = type;
  episode->episodeData->episodeName = "Episode " + std::to_string(number);
  episode->episodeData->state = EpisodeReleaseState::Available;
  // The prefix goes into the stage id and not into stageNumber: side stage "2a" of guild episode 3
  // gets the id "G3-2a".
  const std::string prefix = (type == EpisodeType::Guild ? "G" : "") + std::to_string(number) + "-";

  const auto add = [&](const std::string& stageNumber, const Ref<LightStageData>& after) {
    const Ref<LightStageData> stage = episode->stages.emplace_back(MakeRef<LightStageData>());
    stage->stageNumber = stageNumber;
    stage->stageId = prefix + stageNumber;
    if (after) {
      after->next.push_back(stage);
      stage->previous.push_back(after);
    }
    return stage;
  };
  episode->rootNode = add("1", nullptr);
  const Ref<LightStageData> second = add("2", episode->rootNode);
  // Both calls hang off the second stage, so its next list holds "2a" before "3".
  add("2a", second)->isSideStage = true;
  add("3", second);
  return episode;
}

}  // namespace velmora
