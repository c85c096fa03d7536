#pragma once

#include <cstdint>

namespace velmora {

class Character;
struct GameEconomyDataObject;
struct GameEconomyLevelUpAltarData;

// What a hero sacrificed at the level-up altar gives the target, and what that costs.
namespace LevelUpAltarUtils {

float CalcClassMultiplierForSacrifice(const Character& target, const Character& sacrifice,
                                      const GameEconomyLevelUpAltarData& altarData);
int32_t CalcInvestedXpInSacrifice(const Character& sacrifice);
int32_t GetXpFromSacrifice(const Character& target, const Character& sacrifice,
                           const GameEconomyLevelUpAltarData& altarData);
int32_t GoldCostForSacrifice(const Character& target, const Character& sacrifice,
                             const GameEconomyDataObject& economyData);

}  // namespace LevelUpAltarUtils
}  // namespace velmora
