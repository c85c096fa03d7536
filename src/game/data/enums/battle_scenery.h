#pragma once

#include "core/text/enum.h"

namespace velmora {

// The background of a battle, a summon or an offer.
VELMORA_ENUM(BattleScenery, Overworld = -1, Woods = 0, Village = 1, Barracks = 2, Haunted = 3, Ice = 4, Mines = 5,
             IslandSand = 6, IslandGrass = 7, Ship = 8, Inn = 9, ForestArenaTower = 10, Holiday = 11, Desert = 12,
             DesertCannibals = 13, GoblinLands = 14, Tainted = 15, Temple = 16, TaintedGuilds = 17, SummonArena = 18,
             SummonHero = 19, SummonKing = 20, Halloween = 21, Christmas = 22, Thanksgiving = 23, Sewers = 24,
             IronCity = 25, IronMines = 26, AncientRuins = 27, PsychedelicRealm = 28, IronTourneyMine = 29,
             DedOvoArena = 30, SummonSupreme = 31, SeasonUnderwater = 32, SummonSeasonUnderwater = 33, SummonValor = 34,
             SeasonSky = 35, SeasonSkySummon = 36);

}  // namespace velmora
