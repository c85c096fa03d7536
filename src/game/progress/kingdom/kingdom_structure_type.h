/*
 * Gives the kingdom's structures, mines and expeditions fixed numbers. For mines and expeditions 0
 * means none, but among the structures it is a real one, the treasury.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(KingdomStructureType, Treasury = 0, Forge = 1, DedOvoArena = 2, Mine = 3, Expedition = 4,
             AscensionAltar = 5, TrainingGrounds = 6, PillarsOfPower = 7, Castle = 8, DailyDiamonds = 9);

VELMORA_ENUM(KingdomStructureMineType, None = 0, Forest = 1, Midland = 2, Desert = 3, Tainted = 4);

VELMORA_ENUM(KingdomStructureExpeditionType, None = 0, HauntedWoods = 1, PiratesCove = 2, Deadlands = 3,
             GoblinWatch = 4, Archipelago = 5);

}  // namespace velmora
