#pragma once

#include <string>
#include <vector>

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(CharacterFaction, ForestDwellers = 0, Skeletons = 1, Pirates = 2, Amazonas = 3, Goblins = 4, Cannibals = 5,
             Barbarians = 6, Duviris = 7, Hive = 8, Tainted = 9, Elementals = 10, IronCity = 11, Corrupted = 12,
             Seasonal = 13, GoldenVale = 14, ForestBattlegrounds = 15, MidlandPits = 16, Oasis = 17,
             SanitySprings = 18);

// Every faction in the order that lists show them: by value, with Seasonal last.
std::vector<CharacterFaction> SortedCharacterFactions();

std::string DisplayName(CharacterFaction faction);

}  // namespace velmora
