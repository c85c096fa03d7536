#include "game/heroes/progression/level_up_altar_utils.h"

#include "core/math/mathf.h"
#include "game/data/consts/character_consts.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/character.h"

namespace velmora {

namespace LevelUpAltarUtils {

float CalcClassMultiplierForSacrifice(const Character& target, const Character& sacrifice,
                                      const GameEconomyLevelUpAltarData& altarData) {
  const auto isValor = [](const Character& hero) {
    return hero.ClassId() == GameConsts::CharacterClassData::CLASS_ID_VALOR;
  };
  float multiplier =
      sacrifice.ClassId() == target.ClassId() && !isValor(sacrifice) ? altarData.xpMultiplierSameClass : 1;
  if (isValor(sacrifice)) multiplier *= altarData.xpMultiplierSacrificePvP;
  if (isValor(target)) multiplier *= altarData.xpMultiplierLevelUpPvP;
  return multiplier;
}

int32_t CalcInvestedXpInSacrifice(const Character& sacrifice) {
  return sacrifice.TotalXp() + sacrifice.ExperienceBonus();
}

int32_t GetXpFromSacrifice(const Character& target, const Character& sacrifice,
                           const GameEconomyLevelUpAltarData& altarData) {
  const ObjectRarity rarity = sacrifice.Rarity();
  const float rarityXp = altarData.xpPerDiamond * static_cast<float>(altarData.baseHeroOrbsValueMap[rarity]) *
                         altarData.sacrificeHeroRarityMultiplierMap[rarity] * altarData.valueDiminisher;
  const float investedXp = altarData.xpMultiplier * static_cast<float>(CalcInvestedXpInSacrifice(sacrifice));
  return RoundToInt(CalcClassMultiplierForSacrifice(target, sacrifice, altarData) * rarityXp + investedXp);
}

int32_t GoldCostForSacrifice(const Character& target, const Character& sacrifice,
                             const GameEconomyDataObject& economyData) {
  const GameEconomyLevelUpAltarData& altarData = economyData.levelUpAltarData;
  const auto xp = static_cast<float>(GetXpFromSacrifice(target, sacrifice, altarData));
  return FloorToInt((1 / altarData.xpPerDiamond) *
                    (altarData.sacrificeGoldMultiplier * static_cast<float>(economyData.goldPerDiamond) * xp));
}

}  // namespace LevelUpAltarUtils

}  // namespace velmora
