#pragma once

#include <vector>
#include "core/di/inject.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

struct SceneryBattleStatusMapping;

// The statuses that a scenery gives to everyone who fights in it.
class GeneralSceneryBattleRulesProvider {
 public:
  // Leaves out a status that some rule of the list already gives. False when the scenery has no statuses.
  bool AppendRules(BattleScenery scenery, std::vector<BattleRule>& battleRules) const;

 private:
  Inject<SceneryBattleStatusMapping> statusMapping;
};

}  // namespace velmora
