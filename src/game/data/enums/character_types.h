/*
 * Separates heroes, enemies, NPCs, shadows and dynamic battle objects by a number from 0 to 4.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(CharacterTypes, CharacterTypeHero = 0, CharacterTypeEnemy = 1, CharacterTypeNPC = 2,
             CharacterTypeShadow = 3, CharacterTypeDynamicBattleObject = 4);

}  // namespace velmora
