/*
 * Names the taverns exactly as OrbAreas does, because ToPurchasableTavernType matches by name.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

// The numbers do not match: MidlandTavern is 3 here and 2 in OrbAreas.
VELMORA_ENUM(TavernType, RudodororTavern = 0, GoldenVale = 1, ForestArena = 2, MidlandTavern = 3, MidlandPits = 4,
             DesertPlains = 5, Oasis = 6, GoldRock = 7, Hive = 8, IronCity = 9, IronTourney = 10);

}  // namespace velmora
