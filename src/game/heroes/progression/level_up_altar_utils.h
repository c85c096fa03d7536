#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class Player;
struct GameEconomyDataObject;
struct GameEconomyLevelUpAltarData;
struct HeroPointsCostConfig;

// What a hero sacrificed at the level-up altar gives the target, and what that costs.
namespace LevelUpAltarUtils {

float CalcClassMultiplierForSacrifice(const Character& target, const Character& sacrifice,
                                      const GameEconomyLevelUpAltarData& altarData);
int32_t CalcInvestedXpInSacrifice(const Character& sacrifice);
int32_t GetXpFromSacrifice(const Character& target, const Character& sacrifice,
                           const GameEconomyLevelUpAltarData& altarData);
int32_t GoldCostForSacrifice(const Character& target, const Character& sacrifice,
                             const GameEconomyDataObject& economyData);
// The gold for offering all of `sacrifices` to the target.
int32_t GoldCost(const Character& target, const std::vector<Ref<Character>>& sacrifices,
                 const GameEconomyDataObject& economyData);

struct LevelUpResult {
  // The target as it was just before.
  Ref<Character> before;
  int32_t goldSpent = 0;
  bool leveledUp = false;
};

// The altar's upgrade: pays the gold of the offered heroes (none without `economyData`), gives the target their
// `xpFromSacrifice` and, with `costs`, the fewest of the player's XP items that give `xpFromItems` more; then takes
// the offered heroes and reports a level gained to analytics.
LevelUpResult LevelUp(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                      int32_t xpFromSacrifice, int32_t xpFromItems, const GameEconomyDataObject* economyData,
                      const HeroPointsCostConfig* costs, IAnalyticsManager* analytics);

}  // namespace LevelUpAltarUtils
}  // namespace velmora
