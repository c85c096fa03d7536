#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IEpisodeMapLookupService;
class ISceneContextSignalBus;
struct EpisodeLoadedSignal;
struct HomeSceneMessage;

// What another scene asked the home scene to show: a stage's popup, the arena, or an episode. It acts once the
// story's map is on show, and only once.
class EpisodeScreenHUDViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  void HandleInput();
  void DisplayArenaDialog();

 private:
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

  Inject<HomeSceneMessage> homeSceneMessage;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
};

}  // namespace velmora
