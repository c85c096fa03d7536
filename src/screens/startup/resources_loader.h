#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_manager.h"
#include "game/session/i_resources_loader.h"

namespace velmora {

// Brings up the pictures that every screen shares before the first scene needs them.
class ResourcesLoader : public IResourcesLoader, public Tracked {
 public:
  static constexpr char PREFABE_STORE_MANAGER[] = "PrefabeStoreManager";

  void Load() override;
  // The developers' loading scene starts without waiting; the store then loads on first use.
  void LoadImmediate() {}
  bool DidFinishLoading() const override { return didFinishLoading; }

 private:
  Task<> LoadSingletons();

  Inject<engine::Assets> assets;
  Inject<engine::SceneManager> scenes;
  bool didFinishLoading = false;
  bool didLoad = false;
  Task<> loading;
};

}  // namespace velmora
