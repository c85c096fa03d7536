#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"

namespace velmora {

namespace engine {
class Engine;
}
class IEpisodeDataLookupService;
class IGameProgressManager;
class IProjectContextSignalBus;
class ISagaEpisodeSelectionManager;
struct LoadSceneRequestedSignal;
struct SceneComingSignal;
struct StageCompletedSignal;

// The home scene opens on an episode's map, whose picture, as tall as two screens, is its largest by far, over its
// backdrop: they are made while the screen before home stands (engine/render/foresight.h), the map from its template
// with the picture of the episode that its loader will open on, as soon as home is said to be coming, as a story's
// stage is won where the kingdom is not yet open, or is asked to load; or at the episode that the screen before it
// says, as the title with Continue does from the save before the game has read it.
class EpisodeMapForesight : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  // The story's map as home will show it first.
  void Foresee();
  // The story's map at an episode.
  void ForeseeEpisode(int32_t number);

 private:
  void OnLoadRequested(const LoadSceneRequestedSignal& signal);
  void OnComing(const SceneComingSignal& signal);
  void OnStageCompleted();

  Inject<engine::Engine> engine;
  Inject<IProjectContextSignalBus> projectBus;
  Inject<IGameProgressManager> progress;
  Inject<ISagaEpisodeSelectionManager> selection;
  Inject<IEpisodeDataLookupService> episodes;
};

}  // namespace velmora
