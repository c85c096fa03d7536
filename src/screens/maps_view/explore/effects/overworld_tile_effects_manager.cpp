/*
 * Answers each OverworldTileEffectSignal by finding the tile's place on the map, looking up the
 * effect's template by its index and standing a copy there. The copy carries its own sound and
 * lifetime in OverworldTileEffectConfig, so the manager keeps no hold on it once it is shown.
 */
#include "screens/maps_view/explore/effects/overworld_tile_effects_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/audio/audio.h"
#include "game/maps/explore/explore_signals.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"

namespace velmora {

void OverworldTileEffectConfig::Bind(Binder& b) {
  Component::Bind(b);
  b("audioClip", audioClip);
  b("lifetime", lifetime);
}

// The lifetime counts from the moment the effect is enabled; the manager itself never removes one.
void OverworldTileEffectConfig::OnEnabled() { Object().DestroyAfter(lifetime); }

void OverworldTileEffectsManager::Bind(Binder& b) {
  Component::Bind(b);
  b("effectAssets", effectAssets);
  b("effectsParent", effectsParent);
}

void OverworldTileEffectsManager::OnCreated() {
  UntilDestroyed().Subscribe<OverworldTileEffectSignal>(*signalBus, &OverworldTileEffectsManager::StartTileEffect);
}

void OverworldTileEffectsManager::PreCacheEffect(int32_t effectId, const OnLoaded& onLoaded) {
  // Ids are positions in effectAssets: with three templates 0 to 2 pass, while -1 or 3 returns
  // without calling onLoaded.
  if (effectId < 0 || effectId >= static_cast<int32_t>(effectAssets.size())) return;
  auto cached = effectAssetCache.find(effectId);
  // An empty slot is cached as null, so the callback still runs and can report it. The cache
  // points into effectAssets, which must not be resized after the first lookup.
  if (cached == effectAssetCache.end()) {
    const TemplateRef& asset = effectAssets[static_cast<size_t>(effectId)];
    cached = effectAssetCache.emplace(effectId, asset ? &asset : nullptr).first;
  }
  if (onLoaded) onLoaded(cached->second);
}

void OverworldTileEffectsManager::StartTileEffect(const OverworldTileEffectSignal& signal) {
  Vector2 position;
  if (!mapVisualUtils->GetTilePositionByLocation(signal.location, position)) {
    VortisanLogger::LogWarning("Could not find position for tile effect, aborting");
    return;
  }
  const int32_t effectId = signal.data.effectId;
  VortisanLogger::LogMessage(Format("{0} - Requested effect id {1}", signal.location.ToString(), effectId));
  PreCacheEffect(effectId, [this, position, effectId](const TemplateRef* prefab) {
    if (!prefab) {
      VortisanLogger::LogError(Format("Could not find prefab for effectId {0}", effectId));
      return;
    }
    const Weak<SceneObject> effect = Instantiate<SceneObject>(*prefab, Object());
    if (!effect) return;
    effect->SetWorldPosition(position);
    if (effectsParent) effect->MoveUnder(effectsParent);
    effect->SetActive(true);
    if (const auto config = effect->Get<OverworldTileEffectConfig>(); config && !config->AudioClip().empty())
      GetAudio().PlayEffect(config->AudioClip());
  });
}

}  // namespace velmora
