#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

struct ExploreSceneOutputDto;
enum class EpisodeType : int32_t;

// The ways out of the explore scene. They are called in the middle of a signal, so the scene must go on a later frame.
class IExploreSceneNavigator {
 public:
  virtual ~IExploreSceneNavigator() = default;

  // Stores the output in ExploreSceneMessage and loads the scene that reads it.
  virtual void NavigateToSceneByEpisodeType(EpisodeType episodeType, Ref<ExploreSceneOutputDto> output,
                                            bool forceReloadScene) = 0;
  // In place of all loaded scenes.
  virtual void LoadSceneWithoutLoadingCanvas(const std::string& sceneName) = 0;
};

class IExploreTipPresenter {
 public:
  virtual ~IExploreTipPresenter() = default;

  // Queues a bubble notification, which is shown only if it is first in the queue.
  virtual void ShowTip(int32_t speakerId, const std::string& text) = 0;
};

}  // namespace velmora
