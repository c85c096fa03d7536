#pragma once

#include "core/text/enum.h"

namespace velmora {

// The structure that stands on a tile. The numbers are stored in maps and saves.
VELMORA_ENUM(OverworldObject, Empty = 0, Tavern = 2, Inn = 4, Barracks = 5, Tower = 7, Arena = 10, MineGold = 11,
             MineDiamonds = 12, Temple = 15, Lighthouse = 16, IslandInn = 19, IslandTavern = 20, IslandBarracks = 21,
             ForestArenaTower = 24, MidlandPitsShip = 25, BarbariansInn = 27, BarbariansTavern = 28,
             BarbariansTower = 29, BarbariansBarracks = 31, MineGoldBig = 32, GoblinsTower = 34, GoblinsInn = 36,
             GoblinsTavern = 37, DuvirisTower = 42, CannibalsTower = 46, AxesGraves = 48, OasisCamp = 49,
             HiveTower = 54, GroveTower = 56, HiveInn = 57, HiveBarracks = 58, HiveTavern = 59, BuildingsFront = 60,
             BrokenTower = 65, Shipwreck = 69, AncientRuins = 79, PaladinTavern = 141, IronTourneyMine = 172,
             ExpeditionCamp = 173);

}  // namespace velmora
