#pragma once

#include <cstdint>
#include <string>

#include "game/progress/kingdom/kingdom_structure_type.h"

namespace velmora {

// The asset keys of a structure's look at each level; empty for a structure that has none.
class IKingdomStructureSpriteProvider {
 public:
  virtual ~IKingdomStructureSpriteProvider() = default;

  virtual std::string GetSpriteForKingdomStructure(KingdomStructureType type, int32_t level) const = 0;
  virtual std::string GetTemplateForKingdomStructure(KingdomStructureType type, int32_t level) const = 0;
};

}  // namespace velmora
