#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/event.h"
#include "game/progress/kingdom/kingdom_structure_type.h"

namespace velmora {

// The saved level of each kingdom structure.
class IKingdomStructureUpgradeManager {
 public:
  virtual ~IKingdomStructureUpgradeManager() = default;

  // -1 without a player.
  virtual int32_t GetKingdomStructureLevel(KingdomStructureType type) = 0;
  // Stores at most the structure's maximum.
  virtual void SetKingdomStructureLevel(KingdomStructureType type, int32_t level) = 0;
  // Returns the level asked for, which may be above the one stored.
  virtual int32_t IncrementStructureLevel(KingdomStructureType type, int32_t delta = 1) = 0;
  // The asset key of the structure's picture at its next level.
  virtual std::string GetSpriteForKingdomStructure(KingdomStructureType type) = 0;
  // The asset key of the structure's template at its present level.
  virtual std::string GetTemplateForKingdomStructure(KingdomStructureType type) = 0;

  // Carries the level asked for.
  Event<KingdomStructureType, int32_t> onKingdomStructureUpgraded;
};

}  // namespace velmora
