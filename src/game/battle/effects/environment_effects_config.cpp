/*
 * Gives an Archive the key for the effect type.
 */
#include "game/battle/effects/environment_effects_config.h"

#include "core/json/archive.h"

namespace velmora {

void EnvironmentEffectsConfig::Fields(Archive& a) { a("effectType", effectType); }

}  // namespace velmora
