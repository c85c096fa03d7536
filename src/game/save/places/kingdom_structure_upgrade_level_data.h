/*
 * Pairs a kingdom structure type with a level, for the list of such records in the player's save;
 * a default record has level 0.
 */
#pragma once

#include <cstdint>

#include "game/progress/kingdom/kingdom_structure_type.h"

namespace velmora {

class Archive;

struct KingdomStructureUpgradeLevelData {
  KingdomStructureType kingdomStructureType{};
  int32_t level = 0;

  KingdomStructureUpgradeLevelData() = default;
  KingdomStructureUpgradeLevelData(KingdomStructureType kingdomStructureType, int32_t level)
      : kingdomStructureType(kingdomStructureType), level(level) {}

  void Fields(Archive& a);
};

}  // namespace velmora
