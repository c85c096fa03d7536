#pragma once

#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/tavern_type.h"

namespace velmora {

// Each tavern belongs to one region. These throw std::out_of_range for a value that has no counterpart.
ChestFaction GetChestFaction(TavernType tavern);
BattleScenery GetBattleScenery(TavernType tavern);
TavernType GetTavernType(ChestFaction faction);

}  // namespace velmora
