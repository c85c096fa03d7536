#pragma once

#include "core/text/enum.h"

namespace velmora {

class Archive;

VELMORA_ENUM(EnvironmentEffectType, None = 0, Snow = 1, Amber = 2);

// The weather of a tile, a stage or a battle.
struct EnvironmentEffectsConfig {
  EnvironmentEffectType effectType = EnvironmentEffectType::None;

  bool operator==(const EnvironmentEffectsConfig&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
