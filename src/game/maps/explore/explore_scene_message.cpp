/*
 * Builds a run's output from its input and its outcome.
 */
#include "game/maps/explore/explore_scene_message.h"

#include "game/player/player.h"

namespace velmora {

Ref<ExploreSceneOutputDto> ExploreSceneOutputDto::For(const ExploreSceneInputDto& input, ExploreSceneResult result,
                                                      Ref<PlayerExploreProgress> progress, bool didUseAutoExplore) {
  // Reads the party at the moment of the call, so input.player must be set; didTryFasterExplore is
  // not listed and keeps its default of false.
  return MakeRef<ExploreSceneOutputDto>(ExploreSceneOutputDto{result, std::move(progress), input.stageData,
                                                              input.stageDisplayName, input.player->Party(),
                                                              input.episodeType, didUseAutoExplore});
}

}  // namespace velmora
