#pragma once

#include "game/data/economy/game_economy_data_object.h"

namespace velmora {

// The level-up altar's prices that its tests count with: a valor hero offered to a hero of another class costs 1,500
// gold, and a diamond buys 100 gold.
inline GameEconomyLevelUpAltarData& PriceTheLevelUpAltar(GameEconomyDataObject& economy) {
  GameEconomyLevelUpAltarData& altar = economy.levelUpAltarData;
  altar.baseHeroOrbsValueMap[ObjectRarity::Rare] = 10;
  altar.sacrificeHeroRarityMultiplierMap[ObjectRarity::Rare] = 2;
  altar.xpPerDiamond = 4;
  altar.valueDiminisher = altar.xpMultiplier = altar.sacrificeGoldMultiplier = 0.5f;
  altar.xpMultiplierSameClass = 2;
  altar.xpMultiplierSacrificePvP = 3;
  altar.xpMultiplierLevelUpPvP = 5;
  economy.goldPerDiamond = 100;
  return altar;
}

}  // namespace velmora
