#pragma once

#include <optional>

#include "core/text/enum.h"
#include "game/data/enums/tavern_type.h"

namespace velmora {

// Where a hero's orbs are found.
VELMORA_ENUM(OrbAreas, RudodororTavern = 0, HauntedWoods = 1, MidlandTavern = 2, Archipelago = 3, PirateCove = 4,
             GoldenVale = 5, ForestArena = 6, SpecialEvent = 7, MidlandPits = 8, QuestHero = 9, DesertPlains = 10,
             Oasis = 11, GoldRock = 12, Deadlands = 13, GoblinWatch = 14, Hive = 15, TaintedGlades = 16, IronCity = 17,
             IronTourney = 18);

VELMORA_ENUM(OrbType, LocalTavern = 0, Arena = 1, Campaign = 2, SpecialEvent = 3);

// The tavern that sells the orbs of an area, if any does.
std::optional<TavernType> ToPurchasableTavernType(OrbAreas orbArea);

}  // namespace velmora
