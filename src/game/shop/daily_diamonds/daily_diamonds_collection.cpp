/*
 * Pays out one day of a pack in a single synchronous pass. Both guards come before the first side
 * effect, so a false answer leaves player, save and analytics untouched.
 */
#include "game/shop/daily_diamonds/daily_diamonds_collection.h"

#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"

namespace velmora::DailyDiamondsCollection {

bool CollectDay(Player& player, const PlayerRewardsPackData& pack, const std::string& analyticsName,
                const Services& services) {
  if (IsInFuture(pack.nextUnlock, services.time)) return false;
  // Read before `CollectRewardPack` marks the day, so the report below carries the day just paid
  // and not the one after it.
  const auto [tier, day] = pack.GetNextRewardTier();
  if (!tier) return false;
  services.presentation.PresentRewards(tier->rewards, GameConsts::DailyDiamonds::ANALYTICS_ID);
  player.CollectRewardPack(pack.id);
  services.saves.SaveOnCurrentThreadNow();
  services.analytics.ReportDailyRewardCollect(analyticsName, day);
  return true;
}

}  // namespace velmora::DailyDiamondsCollection
