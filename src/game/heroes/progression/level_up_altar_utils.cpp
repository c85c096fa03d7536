/*
 * Works out the experience and gold price of sacrificing heroes to level up another, and performs
 * the level-up. A sacrifice's experience comes from its rarity, scaled by class, plus a share of
 * what was invested in it, and its gold price follows from that experience. LevelUp computes the
 * gold itself but takes the experience amounts from its caller. It charges the gold, gives the
 * experience, and then removes the sacrificed heroes.
 */
#include "game/heroes/progression/level_up_altar_utils.h"

#include "core/math/mathf.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_sacrifice.h"
#include "game/heroes/progression/level_up_items.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace LevelUpAltarUtils {

float CalcClassMultiplierForSacrifice(const Character& target, const Character& sacrifice,
                                      const GameEconomyLevelUpAltarData& altarData) {
  const auto isValor = [](const Character& hero) {
    return hero.ClassId() == GameConsts::CharacterClassData::CLASS_ID_VALOR;
  };
  // Two valor heroes do not earn the same-class bonus. That pair gets the two PvP multipliers
  // instead, one for each side.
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
  // The class multiplier scales only the rarity part. With a multiplier of 1.5, 200 from rarity
  // and 40 from investment, the result is 340, not 360.
  return RoundToInt(CalcClassMultiplierForSacrifice(target, sacrifice, altarData) * rarityXp + investedXp);
}

int32_t GoldCostForSacrifice(const Character& target, const Character& sacrifice,
                             const GameEconomyDataObject& economyData) {
  const GameEconomyLevelUpAltarData& altarData = economyData.levelUpAltarData;
  const auto xp = static_cast<float>(GetXpFromSacrifice(target, sacrifice, altarData));
  // Converts experience to diamonds and diamonds to gold, rounding down. At 8 xp and 100 gold per
  // diamond with a gold multiplier of 0.5, 33 xp costs 206.25, charged as 206.
  return FloorToInt((1 / altarData.xpPerDiamond) *
                    (altarData.sacrificeGoldMultiplier * static_cast<float>(economyData.goldPerDiamond) * xp));
}

int32_t GoldCost(const Character& target, const std::vector<Ref<Character>>& sacrifices,
                 const GameEconomyDataObject& economyData) {
  int32_t cost = 0;
  // Each price is already rounded down before it is added, so two sacrifices worth 10.5 gold each
  // cost 20 together, not 21.
  for (const Ref<Character>& sacrifice : sacrifices) cost += GoldCostForSacrifice(target, *sacrifice, economyData);
  return cost;
}

LevelUpResult LevelUp(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                      int32_t xpFromSacrifice, int32_t xpFromItems, const GameEconomyDataObject* economyData,
                      const HeroPointsCostConfig* costs, IAnalyticsManager* analytics) {
  LevelUpResult result;
  // Without economy data the level-up costs no gold.
  result.goldSpent = economyData ? GoldCost(target, sacrifices, *economyData) : 0;
  if (result.goldSpent > 0) player.SpendGold(result.goldSpent, "LevelUp");
  // The copy and the old level are taken before any experience is given, so that the result can be
  // compared with them.
  result.before = target.Copy();
  const int32_t levelBefore = target.Level();
  target.GainExperience(xpFromSacrifice, ExperienceSource::Sacrifice);
  // Experience from items needs the cost configuration; without it that part is skipped and only
  // the sacrifices count.
  if (xpFromItems > 0 && costs) {
    const ConsumableItemSystem::ItemsUsage usage = ConsumableItemSystem::LevelUpItemsNeeded(player, xpFromItems, false);
    LevelUpItems::UseAndBuy(player, target, usage.items, {}, *costs);
  }
  // Compared after both sources of experience, so a level gained through items counts as well, and
  // several levels at once give a single report.
  result.leveledUp = target.Level() > levelBefore;
  // The heroes are taken even when the target gained no level. They go last because the gold price
  // above is computed from them.
  AltarSacrifice::SacrificeCharacters(player, target, sacrifices, analytics, GameConsts::LevelUpAltar::GAME_SOURCE);
  if (result.leveledUp && analytics) analytics->ReportCharacterLevelup(target, GameConsts::LevelUpAltar::GAME_SOURCE);
  return result;
}

}  // namespace LevelUpAltarUtils

}  // namespace velmora
