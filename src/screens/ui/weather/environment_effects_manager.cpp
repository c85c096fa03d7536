/*
 * Keeps running weather effects by key, each under a child object of its own. LoadEffect records
 * that holder at once and fills it when the template arrives, while unloading drops the record and
 * destroys the holder. A config without an effect falls back to the current season's.
 */
#include "screens/ui/weather/environment_effects_manager.h"

#include "core/text/guid.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"

namespace velmora {

void EnvironmentEffectsManager::Bind(Binder& b) { b("effectAssets", effectAssets); }

std::string EnvironmentEffectsManager::LoadEffect(EnvironmentEffectType type, std::string key) {
  if (type == EnvironmentEffectType::None) return "";
  if (key.empty()) key = NewGuid();
  // A key in use wins over the type asked for, so changing its effect takes an UnloadEffect first.
  if (effectInstances.contains(key)) return key;

  // A type without an address throws here, before a holder is recorded.
  const std::string& address = effectAssets.at(static_cast<size_t>(type));
  const Weak<SceneObject> holder = effectInstances[key] = Object().CreateChild(ToString(type));
  effectAssetCache.LoadAsset(address, [this, holder](const TemplateRef& effect) {
    if (holder) Instantiate(effect, holder);
  });
  return key;
}

void EnvironmentEffectsManager::LoadEffectConfig(const EnvironmentEffectsConfig& config) {
  if (config.effectType == EnvironmentEffectType::None) {
    LoadHolidayEffectIfAvailable();
  } else {
    LoadEffect(config.effectType);
  }
}

void EnvironmentEffectsManager::LoadHolidayEffectIfAvailable() {
  if (const Ref<Season> season = seasonManager->CurrentSeason()) LoadEffect(season->Config().environmentEffectType);
}

void EnvironmentEffectsManager::UnloadEffect(const std::string& key) {
  // Extracting keeps the node alive to the end of the function, and with it `key`, which UnloadAll
  // passes as a reference into this very map. An unknown key gives an empty node and nothing
  // happens.
  const auto effect = effectInstances.extract(key);
  if (effect && effect.mapped()) effect.mapped()->Destroy();
}

void EnvironmentEffectsManager::UnloadAll() {
  while (!effectInstances.empty()) UnloadEffect(effectInstances.begin()->first);
}

}  // namespace velmora
