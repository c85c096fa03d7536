#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

class ISceneContextSignalBus;
struct EpisodeLoadedSignal;

// The HUD's side of a home-type scene: what another scene asked it to open waits until the scene's own map is on
// show, and is then handled once by the scene's variant.
class HUDViewModel : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  // The kind of map that this scene shows.
  virtual EpisodeType GetEpisodeType() const = 0;
  // Acts on the scene's request, if any; each request is acted on once.
  virtual void HandleInput() = 0;

 protected:
  Inject<ISceneContextSignalBus> signalBus;

 private:
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);
};

}  // namespace velmora
