/*
 * Settles the end of an arena attack in one of two ways. While the tab is there, `Present` hands
 * the reward to the animation, which pays it, and then counts the attack for the quests. Once the
 * tab is gone, `KeepOnceGone` moves the score, pays and counts by itself. Both take the reward
 * from `RewardsOf` and the count from `CountForQuests`, so the two ways give the same things;
 * using both for one attack would pay and count it twice.
 */
#include "game/arena/dedovo/ded_ovo_attack_end.h"

#include <algorithm>

#include "game/arena/dedovo/battle_card_model.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/arena/dedovo/tier_progress_view_model.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::DedOvoAttackEnd {

std::optional<TierModel> CurrentTier(const IDedOvoStatsService& stats) {
  const auto tiers = TierProgressViewModel::GetPlayerTiers(stats.Tiers(), stats.Score());
  if (!tiers) return std::nullopt;
  return tiers->current;
}

IVictoryAnimationManager::Rewards RewardsOf(BattleResult result, const std::optional<TierModel>& tier) {
  IVictoryAnimationManager::Rewards rewards;
  // Pays a copy, so that whoever receives the reward never holds the tier's own object.
  if (result == BattleResult::Win && tier && tier->battleReward) rewards.push_back(tier->battleReward->GetCopy());
  return rewards;
}

void MoveScore(IDedOvoStatsService& stats, int32_t scoreDelta) {
  // A score of 5 with a delta of -20 ends at 0, not -15.
  stats.SetScore(std::max(0, stats.Score() + scoreDelta));
}

void CountForQuests(Player& player, BattleResult result, const std::optional<TierModel>& tier) {
  if (result != BattleResult::Win && result != BattleResult::Lose) return;
  // A win is told twice, once as won in its tier and once as played; a loss, or a win without a
  // tier, is told only as played.
  if (result == BattleResult::Win && tier) player.SideQuestManager().PlayerWonDedovoBattle(tier->type);
  player.SideQuestManager().PlayerPlayedDedovoBattle();
}

Task<bool> Present(IVictoryAnimationManager& presenter, Ref<Player> player, std::optional<TierModel> tier,
                   BattleCardAndInfoModel outcome) {
  // Read here because `outcome` is moved into the presenter below, while the result is still
  // needed for the reward and the quests.
  const BattleResult result = outcome.battleCardModel.battleResult;
  if (result != BattleResult::Win && result != BattleResult::Lose) co_return false;
  co_await presenter.PresentDedOvoBattleComplete(RewardsOf(result, tier), std::move(outcome));
  if (player) CountForQuests(*player, result, tier);
  co_return true;
}

void KeepOnceGone(Player* player, IDedOvoStatsService& stats, BattleResult sent, int32_t scoreDelta) {
  if (sent != BattleResult::Win && sent != BattleResult::Lose) return;
  // The score moves before the tier is looked up: from 95 with a delta of 10, the reward and the
  // quests go by the tier at 105, not the one at 95.
  MoveScore(stats, scoreDelta);
  if (!player) return;
  const std::optional<TierModel> tier = CurrentTier(stats);
  for (const Ref<PlayerReward>& reward : RewardsOf(sent, tier)) player->CollectReward(*reward, REWARD_SOURCE);
  CountForQuests(*player, sent, tier);
}

}  // namespace velmora::DedOvoAttackEnd
