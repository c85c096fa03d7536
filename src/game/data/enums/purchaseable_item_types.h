#pragma once

#include "core/text/enum.h"

namespace velmora {

// The kinds of things that can be bought or granted.
VELMORA_ENUM(PurchaseableItemTypes, InvalidItem = -1000, Heal = 0, Revive = 1, ConvertDiamonds = 2, BuyDiamonds = 3,
             XP = 4, Chest = 6, ResetSkills = 7, EvoPack = 8, SpecialCurrency = 9, TileItem = 10, HeroSkin = 11,
             InstantItem = 12, Artifact = 14, Anvil = 15, HeroBoost = 16, Energy = 17, EnergyRefill = 18,
             Collectible = 19, OrbSack = 20, BuySummonCurrency = 21, HeroSoul = 22, Tome = 23, PillarsCurrency = 24,
             DailyDiamondsPack = 25);

}  // namespace velmora
