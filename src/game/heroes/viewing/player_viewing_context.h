#pragma once

#include <string>

#include "core/text/enum.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// InheritParentContext is resolved by the push and is never found on the stack.
VELMORA_ENUM(ContextHealthBehaviour, Heal = 0, DontHeal = 1, InheritParentContext = 2);

// Where and how heroes are being looked at: it decides which place rules apply to them and whether they show wounds.
struct PlayerViewingContext {
  static const PlayerViewingContext DEFAULT;
  static const PlayerViewingContext DEFAULT_HEAL;
  static const PlayerViewingContext DEFAULT_DONT_HEAL;

  OverworldLocation location{};
  ContextHealthBehaviour healthBehaviour = ContextHealthBehaviour::InheritParentContext;
  SagaDifficulty difficulty = SagaDifficulty::Normal;

  static PlayerViewingContext Create(OverworldLocation location, ContextHealthBehaviour healthBehaviour,
                                     SagaDifficulty difficulty = SagaDifficulty::Normal) {
    return {location, healthBehaviour, difficulty};
  }

  std::string ToString() const;
  bool operator==(const PlayerViewingContext&) const = default;
};

}  // namespace velmora
