/*
 * Collects one due day of a daily pack in a fixed order: check, mark as collected, present, save,
 * report. The early returns leave the player's record as it was.
 */
#include "game/shop/offers/daily_pack_collector.h"

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

DailyPackCollect DailyPackCollector::Collect(const std::string& analyticsName, const Ref<PlayerRewardsPackData>& pack) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !pack) return DailyPackCollect::NothingLeft;
  if (!IsInPast(pack->nextUnlock, *timeProvider)) return DailyPackCollect::NotReady;
  // The pack passed in supplies the id and the unlock time. What is left to collect is read from
  // the player's own pack of that id, so one that isn't owned gives NothingLeft.
  const Ref<PlayerRewardsPackData> owned = player->GetRewardPack(pack->id);
  if (!owned || !owned->GetNextRewardTier().tier) return DailyPackCollect::NothingLeft;
  // The presentation grants what it shows; without one the day stays due rather than being spent for nothing.
  const auto presentation = presentations->Get();
  if (!presentation.IsOk() || !presentation.Value()) return DailyPackCollect::NotReady;
  const auto [tier, day] = player->CollectRewardPack(owned->id);
  if (!tier) return DailyPackCollect::NothingLeft;
  presentation.Value()->PresentDailyCollected(tier->rewards, day, "daily_pack");
  // Saved after the presentation has been given the rewards, so the day isn't saved as taken
  // before then.
  saveGameService->SaveOnCurrentThreadNow();
  analytics->ReportDailyRewardCollect(analyticsName, day);
  return DailyPackCollect::Collected;
}

}  // namespace velmora
