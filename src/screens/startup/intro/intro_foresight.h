#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

namespace engine {
class Engine;
}
class IProjectContextSignalBus;
class IRemoteConfigManager;
class ITutorialService;
struct LoadSceneRequestedSignal;
struct SceneComingSignal;

// The village's night, a new player's first scene, opens on its vista of the burning village, as large as the screen:
// it is made while the title stands (engine/render/foresight.h), from the scene as it stands, with the choice of a
// hero hidden where the old guard's battle comes first, as the scene's own starter hides it, as soon as the night is
// said to be coming, or at the latest as it is asked to load.
class IntroForesight : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  void Foresee();

 private:
  void OnComing(const SceneComingSignal& signal);
  void OnLoadRequested(const LoadSceneRequestedSignal& signal);

  Inject<engine::Engine> engine;
  Inject<IProjectContextSignalBus> projectBus;
  Inject<ITutorialService> tutorials;
  Inject<IRemoteConfigManager> remoteConfig;
  // Since the night was said to be coming, until it is asked to load.
  bool isForeseen = false;
};

}  // namespace velmora
