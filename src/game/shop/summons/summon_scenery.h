#pragma once

#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/character_faction.h"

namespace velmora {

class ISeasonManager;

namespace SummonScenery {

// The scenery behind a hero of this faction as it is revealed or offered. A seasonal hero stands in the season's own
// (the woods between seasons); a faction with no scenery of its own, such as the Elementals and the Corrupted, in the
// woods.
BattleScenery ForFaction(CharacterFaction faction, const ISeasonManager* seasons);

}  // namespace SummonScenery

}  // namespace velmora
