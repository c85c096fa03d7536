#pragma once

#include <cstdint>
#include <vector>

#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Archive;

struct BattleStatusIdToSceneries {
  int32_t battleStatusId = 0;
  std::vector<BattleScenery> sceneries;

  void Fields(Archive& a);
};

// The statuses that sceneries give to everyone who fights in them.
struct SceneryBattleStatusMapping {
  std::vector<BattleStatusIdToSceneries> mapping;

  void Fields(Archive& a);
};

}  // namespace velmora
