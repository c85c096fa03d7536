/*
 * Holds the ascension altar's rules and performs the ascension. The target's current ascension
 * level selects the configuration that sets the number and rank of sacrifices. Ascend spends the
 * gold, raises and locks the target, removes the offered heroes, reports, and takes the souls
 * last. It validates only the soul rank itself, so the caller must have settled beforehand that
 * the target may ascend and that the offering is sufficient.
 */
#include "game/heroes/progression/ascension_altar_utils.h"

#include <stdexcept>

#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_sacrifice.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace AscensionAltarUtils {

bool CanBeTarget(const Character& hero) { return hero.BaseData().ShouldAllowAscension(); }

bool IsAtMaxAscension(const Character& hero) {
  return hero.AscensionLevel() >= GameConsts::Characters::MAX_ASCENSION_LEVEL;
}

bool IsOfAnyClass(const Character& hero) { return hero.ClassId() == GameConsts::CharacterClassData::CLASS_ID_VALOR; }

bool ShouldIncludeClass(const Character& target, const Character& hero) {
  // A valor hero suits a target of any class, and a valor target accepts heroes of any class.
  return hero.ClassId() == target.ClassId() || IsOfAnyClass(hero) || IsOfAnyClass(target);
}

int32_t SacrificesRequired(const Character& target) {
  return CharacterProgressionConfig::GetAscensionConfig(target.AscensionLevel()).SacrificesForNextLevel();
}

int32_t SacrificeRankRequired(const Character& target) {
  return CharacterProgressionConfig::GetAscensionConfig(target.AscensionLevel()).SacrificeRank();
}

bool SuitsTarget(const Character& target, const Character& hero) {
  // The rank must match exactly: if the step asks for rank 4, a hero of rank 5 does not suit.
  return ShouldIncludeClass(target, hero) && hero.Rank() == SacrificeRankRequired(target);
}

int32_t HeroSoulsOwned(const Player& player, int32_t rank) {
  // Ranks outside the range are answered here, before an item id is looked up for them.
  if (rank < GameConsts::Characters::MIN_RANK || rank > GameConsts::Characters::MAX_RANK) return 0;
  const Ref<PlayerConsumableItem> souls =
      player.GetInventoryReference(ConsumableItemSystem::HeroSoulItemIdForRank(rank), PurchaseableItemTypes::HeroSoul);
  // No inventory entry for these souls counts as owning none.
  return souls ? souls->itemAmount : 0;
}

void AscendAndLock(Character& target) {
  target.AscendCharacter();
  target.LockSacrifice();
}

void ReportAscended(Player& player, const Character& target, int32_t heroSoulsCount, int32_t goldSpent,
                    const std::map<ObjectRarity, int32_t>& heroesUsedPerRarity, IAnalyticsManager* analytics) {
  player.SideQuestManager().PlayerAscendedCharacter(target);
  if (analytics) analytics->ReportCharacterAscended(target, heroSoulsCount, goldSpent, heroesUsedPerRarity);
}

AscensionResult Ascend(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                       int32_t heroSoulsCount, int32_t heroSoulRank, IAnalyticsManager* analytics) {
  // Checked before anything is spent, so that a refused offering costs nothing.
  int32_t soulItemId = 0;
  // The rank matters only when souls are used, so with a count of 0 any value passes.
  if (heroSoulsCount > 0) {
    if (heroSoulRank < GameConsts::Characters::MIN_RANK || heroSoulRank > GameConsts::Characters::MAX_RANK) {
      throw std::invalid_argument("rank");
    }
    soulItemId = ConsumableItemSystem::HeroSoulItemIdForRank(heroSoulRank);
  }

  AscensionResult result;
  // Read while the target is still at its old level, so the price belongs to the step being taken.
  result.goldSpent = target.GoldCostToAscend();
  if (result.goldSpent > 0) player.SpendGold(result.goldSpent, "Ascend");
  // The copy must precede AscendAndLock, or the result's `before` would show the raised and locked
  // hero.
  result.before = target.Copy();
  AscendAndLock(target);
  // The target is already raised by now, so the sacrifice reports describe it at its new ascension
  // level.
  AltarSacrifice::SacrificeCharacters(player, target, sacrifices, analytics, GameConsts::AscensionAltar::GAME_SOURCE);
  result.heroesUsedPerRarity = AltarSacrifice::CountPerRarity(sacrifices);
  // The price comes from the result because GoldCostToAscend, asked again here, would be asked of
  // the ascended hero.
  ReportAscended(player, target, heroSoulsCount, result.goldSpent, result.heroesUsedPerRarity, analytics);
  if (heroSoulsCount > 0) {
    player.SubtractItemFromInventory(PurchaseableItemTypes::HeroSoul, soulItemId, heroSoulsCount, false);
  }
  return result;
}

}  // namespace AscensionAltarUtils
}  // namespace velmora
