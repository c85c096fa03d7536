#pragma once

#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Mine;
struct OverworldLocation;

// The scenery that stands behind a place's heroes and behind its picture: a mine's is that of its tile, an
// expedition's that of its area.
BattleScenery MineScenery(const Mine& mine);
BattleScenery ExpeditionScenery(const OverworldLocation& location);
constexpr BattleScenery TRAINING_GROUNDS_SCENERY = BattleScenery::Barracks;

}  // namespace velmora
