/*
 * Prices and carries out a rank-up paid for with orbs and gold. RankUp takes its price and its
 * readiness from the same functions that can be called beforehand for a preview, so both follow
 * one rule. Those functions add the offered orbs to the player's balance themselves, so they must
 * run before the orbs are credited.
 */
#include "game/heroes/progression/rank_up_altar_utils.h"

#include "core/math/mathf.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_sacrifice.h"
#include "game/heroes/progression/free_rank_up_provider.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::RankUpAltarUtils {

bool IsReadyToRankUp(const Player& player, const Character& hero, int32_t orbsOffered) {
  if (hero.Rank() >= GameConsts::Characters::MAX_RANK || hero.HasMoreLevels()) return false;
  return player.GetEvoItemBalance(hero.BaseId()) + orbsOffered >= hero.EvoItemsToRankup();
}

// The sacrifice multiplier applies to the orbs alone, not to the rank's price, and fractions are
// dropped: 3 orbs at 25 with a multiplier of 0.5 cost 37.
int32_t OrbsGoldCost(const Character& hero, int32_t orbsOffered) {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  const int32_t orbsPrice = orbsOffered * economy.orbsCostInGoldMap[hero.Rarity()];
  return TruncateToInt(static_cast<float>(orbsPrice) * economy.sacrificeGoldMultiplier);
}

int32_t GoldCost(const Player& player, const Character& hero, int32_t orbsOffered,
                 const FreeRankUpProvider* freeRankUp) {
  int32_t cost = OrbsGoldCost(hero, orbsOffered);
  if (IsReadyToRankUp(player, hero, orbsOffered) && !(freeRankUp && freeRankUp->ShouldGiveFreeRankup())) {
    // Priced by the rank the hero is leaving.
    cost += CharacterProgressionConfig::GetRankConfig(hero.Rank()).goldCost;
  }
  return cost;
}

RankUpResult RankUp(Player& player, Character& target, const std::vector<Ref<Character>>& sacrifices,
                    int32_t orbsOffered, FreeRankUpProvider* freeRankUp, IAnalyticsManager* analytics) {
  RankUpResult result;
  result.goldSpent = GoldCost(player, target, orbsOffered, freeRankUp);
  if (result.goldSpent > 0) player.SpendGold(result.goldSpent, "RankUp");
  // Copied before anything about the hero changes; the side quests are given this copy, analytics
  // the hero as it is afterwards.
  result.before = target.Copy();
  // Whether the orbs offered make it ready is asked before they are given.
  result.rankedUp = IsReadyToRankUp(player, target, orbsOffered);
  // Asked after this call, readiness would count the offer twice: a balance of 30 with 20 offered
  // would pass for 70.
  player.AddEvoItem(target.BaseId(), orbsOffered, GameConsts::Analytics::RewardSources::RANK_UP_ALTAR, true);
  if (result.rankedUp) {
    if (freeRankUp) freeRankUp->OnGivenFreeRankup();
    // The orbs are taken before the rank changes, so the amount is the one that readiness was
    // tested against.
    player.ReduceEvoItemBalance(target.BaseId(), target.EvoItemsToRankup());
    target.RankUpCharacter();
  }
  AltarSacrifice::SacrificeCharacters(player, target, sacrifices, analytics, GameConsts::RankUpAltar::GAME_SOURCE);
  if (result.rankedUp) {
    player.SideQuestManager().PlayerHeroRankUp(*result.before);
    if (analytics) analytics->ReportCharacterRankup(target, result.goldSpent);
  }
  return result;
}

}  // namespace velmora::RankUpAltarUtils
