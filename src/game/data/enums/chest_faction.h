#pragma once

#include "core/text/enum.h"
#include "game/data/enums/orb_areas.h"

namespace velmora {

VELMORA_ENUM(ChestFaction, All = 0, Forest = 1, Midlands = 2, Duviris = 3, Barbarians = 4, GoldenVale = 5,
             ForestArena = 6, MidlandPits = 7, Oasis = 8, Hive = 9, IronCity = 10, IronTourney = 11);

// Throws for All, which has no area of its own.
OrbAreas ToOrbArea(ChestFaction faction);

}  // namespace velmora
