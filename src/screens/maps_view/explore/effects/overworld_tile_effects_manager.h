#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ExploreMapVisualUtils;
class ISceneContextSignalBus;
struct OverworldTileEffectSignal;

// On an effect's template: the sound it starts with, and how long it lasts before it is gone.
class OverworldTileEffectConfig : public Component {
 public:
  void Bind(Binder& b) override;
  const std::string& AudioClip() const { return audioClip; }

 protected:
  void OnEnabled() override;

 private:
  std::string audioClip;
  float lifetime = 2;
};

// Plays one-shot effects on tiles of the explore map: the blow that finishes a beaten party, the fireball that sinks a
// ship, and whatever a stage's spawns bring with them. Anyone asks for one with OverworldTileEffectSignal.
class OverworldTileEffectsManager : public Component {
 public:
  static constexpr int32_t FIREBALL_EFFECT_ID = 0;
  static constexpr int32_t PUNCH_EFFECT_ID = 2;

  using OnLoaded = std::function<void(const TemplateRef*)>;

  void Bind(Binder& b) override;

  // Loads the effect's template ahead of use; an id with no template does nothing.
  void PreCacheEffect(int32_t effectId, const OnLoaded& onLoaded = nullptr);
  void StartTileEffect(const OverworldTileEffectSignal& signal);
  const std::vector<TemplateRef>& EffectAssets() const { return effectAssets; }

 protected:
  void OnCreated() override;

 private:
  std::vector<TemplateRef> effectAssets;
  Weak<SceneObject> effectsParent;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ExploreMapVisualUtils> mapVisualUtils;
  std::map<int32_t, const TemplateRef*> effectAssetCache;
};

}  // namespace velmora
