/*
 * Turns a tap on the collect button into a reward, either at once or after a rewarded video.
 * `HandleCollectButtonClicked` chooses the route from the item's collection count, and both routes
 * meet in `CollectFreeItem`, which grants, counts, saves and then notifies. While `isWatchingAd`
 * is set further taps are ignored; each result of the advert clears it. Between `Initialize` and
 * `Dispose` the model also listens for the item's refresh.
 */
#include "game/shop/free_daily/free_daily_item_view_model.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/free_daily/free_daily_item_manager.h"

namespace velmora {

void FreeDailyItemViewModel::Initialize() {
  Manager().OnFreeDailyItemDataRefreshed.Add(this, &FreeDailyItemViewModel::Refreshed);
}

void FreeDailyItemViewModel::Dispose() {
  Manager().OnFreeDailyItemDataRefreshed.Remove(this, &FreeDailyItemViewModel::Refreshed);
}

bool FreeDailyItemViewModel::IsItemReadyToCollect() { return Manager().IsFreeOrAdItemReadyToCollect(); }

bool FreeDailyItemViewModel::IsFreeItemReadyToCollect() { return Manager().IsFreeItemReadyToCollect(); }

int64_t FreeDailyItemViewModel::TimeToNextRefresh() {
  const Ref<FreeDailyItemData> data = Manager().GetFreeDailyItemData();
  // This is the stored moment of the refresh, not the time left until it; 0 is also the answer
  // while there is no item.
  return data ? data->nextRefresh : 0;
}

void FreeDailyItemViewModel::HandleCollectButtonClicked() {
  // A second tap while the advert for the item is still on its way waits for that advert.
  if (isWatchingAd) return;
  const Ref<FreeDailyItemData> data = Manager().GetFreeDailyItemData();
  if (!data || !data->CanCollect()) {
    VortisanLogger::LogError(ALREADY_COLLECTED);
    return;
  }
  // The advert that the button offered is no longer ready: the button waits for the next one.
  if (!Manager().IsFreeOrAdItemReadyToCollect()) {
    OnRefreshRequired();
    return;
  }
  if (data->timesCollected == 0) {
    CollectFreeItem(*data, false);
    return;
  }
  // Set before the advert is requested: a result delivered during the call would clear it first,
  // and setting it afterwards would then block the button.
  isWatchingAd = true;
  const Weak<FreeDailyItemViewModel> self(this);
  adsManager->ShowRewardedVideo(
      Manager().AdPlacement(),
      [self](AdsResult result) {
        if (self) self->AdFinished(result);
      },
      false);
}

void FreeDailyItemViewModel::AdFinished(AdsResult result) {
  switch (result) {
    case AdsResult::RewardPlayer:
      isWatchingAd = false;
      // The item is fetched and checked again, since its period may have changed while the advert
      // ran.
      if (const Ref<FreeDailyItemData> data = Manager().GetFreeDailyItemData(); data && data->CanCollect())
        CollectFreeItem(*data, true);
      break;
    case AdsResult::VideoStopped:
    case AdsResult::FailedToShow:
      isWatchingAd = false;
      break;
    default:
      isWatchingAd = false;
      VortisanLogger::LogReportedError(Format("Unhandled AdsResult: {0}", result));
  }
}

void FreeDailyItemViewModel::CollectFreeItem(FreeDailyItemData& data, bool isAdItem) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a player nothing is granted or counted, so the item stays collectable.
  if (!player) return;
  const auto reward = MakeRef<PlayerReward>(data.rewardType, data.rewardAmountPerCollection, FreeItemId());
  const std::string source = isAdItem ? FreeAdItemAnalyticsId() : FreeItemAnalyticsId();
  // The presentation keeps the reward as earned until it is collected, so a restart pays it then.
  if (const auto presentation = victoryAnimations->Get(); presentation.IsOk()) {
    presentation.Value()->PresentReward(reward, source);
  } else {
    player->CollectReward(*reward, source);
  }
  // Counted before the save is requested and the view refreshed, so both see the item as
  // collected.
  data.OnItemCollected();
  saveGameService->RequestSaveGame(true);
  OnRefreshRequired();
  Manager().HandleFreeItemCollected();
}

}  // namespace velmora
