#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/view.h"
#include "game/battle/effects/environment_effects_config.h"
#include "screens/ui/sprites/asset_cache.h"

namespace velmora {

class ISeasonManager;

// Lays weather over a scene: that of the battle or the stage, or else the season's.
class EnvironmentEffectsManager : public Component {
 public:
  void Bind(Binder& b) override;

  // Gives the effect's key, a new one unless it is named, and nothing for `None`. A key in use keeps its effect.
  std::string LoadEffect(EnvironmentEffectType type, std::string key = "");
  void LoadEffectConfig(const EnvironmentEffectsConfig& config);
  void LoadHolidayEffectIfAvailable();
  // Both also call off an effect that is still loading.
  void UnloadEffect(const std::string& key);
  void UnloadAll();

 protected:
  void OnDestroyed() override { effectAssetCache.Destroy(); }

 private:
  Inject<ISeasonManager> seasonManager;
  // Template addresses, by the effect type's value.
  std::vector<std::string> effectAssets;
  AssetCache<TemplateRef> effectAssetCache{
      [this](const std::string& address) { return GetAssets().LoadTemplate(address); }};
  // Each effect stands in a holder of its own, which is there from the moment that it is asked for.
  std::map<std::string, Weak<SceneObject>> effectInstances;
};

}  // namespace velmora
