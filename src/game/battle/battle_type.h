/*
 * Numbers the kinds of battle that the rules for rewards and sides branch on.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(BattleType, Standard = 0, Arena = 1, Challenge = 2, Tutorial = 3, MineBattle = 4, SummaryBattle = 5,
             ReplayBattle = 6, DedOvo = 7, Ravezezo = 8, ChestBattle = 9);

}  // namespace velmora
