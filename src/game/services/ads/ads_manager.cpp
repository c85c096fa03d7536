/*
 * Loads rewarded adverts ahead of time, one slot per place, and shows them on request.
 * LoadPlacementData comes first: it supplies the player's saved counts and starts the service,
 * after which RefreshAds fills the slots. Advert events then update the slots, and results reach
 * the caller's callback through the dispatcher. Slots belong to the manager, while the counts
 * belong to the player and change with the local player.
 */
#include "game/services/ads/ads_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/text/string_functions.h"
#include "core/time/time_provider.h"
#include "core/update/main_thread_dispatcher.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/ads/ad_placement_data.h"
#include "game/services/ads/i_popup_backdrops.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_local_player_provider.h"
#include "platform/adverts/rewarded_advert_service.h"
#include "platform/settings.h"

namespace velmora {

namespace {

constexpr char SUPPORTED_REVENUE_CURRENCY[] = "USD";
constexpr double SECONDS_BEFORE_RETRY = 30;

std::string UnitId(const std::string& place) { return Settings::GetString("adverts.unit." + place, place); }

}  // namespace

bool AdsManager::Slot::IsAdReadyToShow() const { return rewardedAdToShow && rewardedAdToShow->IsLoaded(); }

void AdsManager::LoadPlacementData(Ref<PlayerData> data) {
  playerData = std::move(data);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &AdsManager::OnLocalPlayerReplaced);
  // The task isn't awaited, so this can return before the service is ready. Until `initComplete`
  // is set, RefreshAds does nothing and IsAdReady starts no load.
  StartService();
}

Task<> AdsManager::StartService() {
  co_await service->Initialize();
  initComplete = true;
  VortisanStatisticsCollector::Current().adsManagerInitComplete = true;
  RefreshAds();
}

void AdsManager::OnLocalPlayerReplaced(Player& player) { playerData = player.SavedData()->playerData; }

void AdsManager::RefreshAds() {
  if (!initComplete) return;
  for (const char* place : {PLACEMENT_DOUBLE, PLACEMENT_FREE_CHEST, PLACEMENT_FREE_SUMMON,
                            PLACEMENT_FREE_DAILY_DIAMONDS, PLACEMENT_FREE_SEASONAL_BREW, PLACEMENT_SHOP_CHEST}) {
    // Called for its side effect: a place without a record gets one.
    GetPlacementData(place);
    if (!slots[place].IsAdReadyToShow()) LoadNewAd(place);
  }
}

AdPlacementData& AdsManager::GetPlacementData(const std::string& place) {
  std::vector<Ref<AdPlacementData>>& placements = playerData->adsData;
  if (const auto known = Find(placements, [&](const auto& placement) { return placement->name == place; }))
    return *known;
  // The reference is to the record and not to the vector's element, so it survives later growth of
  // the list.
  return *placements.emplace_back(MakeRef<AdPlacementData>(place));
}

void AdsManager::LoadNewAd(const std::string& place) {
  Slot& slot = slots[place];
  // One load runs at a time for a place. After a failure at 12:00:00, a call at 12:00:30 still
  // returns here and one at 12:00:31 goes on.
  if (slot.nowLoading || (time->Now() - slot.lastFailedAttempt).TotalSeconds() <= SECONDS_BEFORE_RETRY) return;
  slot.nowLoading = true;
  slot.rewardedAdToShow = service->CreateAdvert(UnitId(place));
  // The handlers are attached and `nowLoading` is set before Load, so that an answer arriving
  // during that call is neither missed nor overwritten.
  ListenTo(*slot.rewardedAdToShow, place);
  slot.rewardedAdToShow->Load();
}

void AdsManager::ListenTo(IRewardedAdvert& advert, const std::string& place) {
  // The fields left out take their defaults, so this also ends `nowLoading`. `place` is captured
  // by value because the handlers outlive this call.
  const auto fail = [this, place] { slots[place] = {.rewardedAdToShow = {}, .lastFailedAttempt = time->Now()}; };
  const auto finish = [this, place](AdsResult result) {
    slots[place] = {};
    ReportAdFinished(result);
  };
  // An advert is good for one showing: the place's next one is fetched as soon as it has closed.
  const auto closed = [this, place, finish] {
    finish(AdsResult::VideoStopped);
    LoadNewAd(place);
  };
  advert.onLoaded.Add(this, [this, place] {
    slots[place].nowLoading = false;
    slots[place].lastFailedAttempt = {};
  });
  // A failed load answers no request to show, so no result is reported; the slot just notes the
  // time.
  advert.onFailedToLoad.Add(this, [fail](const std::string&) { fail(); });
  advert.onFailedToShow.Add(this, [this, place, fail](const std::string&) {
    fail();
    // ShowRewardedVideo counts a show without waiting for its outcome, so a failure has to give it
    // back.
    GetPlacementData(place).ForgetShow();
    ReportAdFinished(AdsResult::FailedToShow);
  });
  advert.onRewardEarned.Add(this, [finish] { finish(AdsResult::RewardPlayer); });
  advert.onClosed.Add(this, closed);
  advert.onPaid.Add(
      this, [this, place](int64_t micros, const std::string& currency) { ReportAdPaid(place, micros, currency); });
}

bool AdsManager::IsAdReady(const std::string& place, bool skipAd) {
  // `playerData` is empty until LoadPlacementData, and GetPlacementData below dereferences it.
  if (!playerData || !remoteConfig->ABTests().ShouldAllowAds()) return false;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a local player the minimum age isn't checked, and the place's own limits decide.
  if (player && player->DaysSinceStartedPlaying() < GameConsts::RewardedAd::MIN_PLAYING_DAYS_TO_ALLOW_ADS) return false;
  if (!GetPlacementData(place).EnoughTimePassed()) return false;
  // `skipAd` lifts just the need for a loaded advert; the limits above still hold.
  if (skipAd || slots[place].IsAdReadyToShow()) return true;
  // A place whose advert failed to load or to show asks again, at most once in each half minute.
  if (initComplete) LoadNewAd(place);
  return false;
}

int32_t AdsManager::ShowRewardedVideo(const std::string& place, std::function<void(AdsResult)> callback, bool skipAd) {
  if (!IsAdReady(place, skipAd)) {
    VortisanLogger::LogError("Tried to show an ad but it wasn't ready");
    // The callback isn't called in this case. 0 is also the result after the last advert of the
    // day, so it doesn't prove a refusal.
    return 0;
  }
  // There is one callback for all places, replaced by each accepted show. It is stored before
  // anything that can report a result.
  currentAdUpdates = std::move(callback);
  if (skipAd) {
    ReportAdFinished(AdsResult::RewardPlayer);
  } else {
    analyticsManager->ReportAdStarted(place);
    popupBackdrops->Hide();
    slots[place].rewardedAdToShow->Show();
    audioManager->SetTemporaryMuteMusic(true);
  }
  AdPlacementData& placement = GetPlacementData(place);
  // Skipped adverts count too. With a limit of 5 and 2 watched, the count becomes 3 and 2 is
  // returned.
  placement.CountShow();
  return placement.RemainingAdsForToday();
}

void AdsManager::ReportAdFinished(AdsResult result) {
  // The work runs later, when the manager may be gone, hence the weak reference.
  dispatcher->Enqueue([self = Weak<AdsManager>(this), result] {
    if (!self) return;
    self->audioManager->SetTemporaryMuteMusic(false);
    self->analyticsManager->ReportAdComplete(result);
    self->popupBackdrops->Restore();
    // A copy, since the callback may ask for another advert.
    if (const auto callback = self->currentAdUpdates) callback(result);
  });
}

void AdsManager::ReportAdPaid(const std::string& place, int64_t valueMicros, const std::string& currency) {
  // Other currencies aren't converted: 1500 micros in USD are reported as 1500, and 1500 in EUR as
  // 0.
  const int64_t usdMicros = EqualsIgnoreCase(currency, SUPPORTED_REVENUE_CURRENCY) ? valueMicros : 0;
  dispatcher->Enqueue([self = Weak<AdsManager>(this), place, usdMicros] {
    if (self) self->analyticsManager->ReportAdRevenue(place, usdMicros);
  });
}

}  // namespace velmora
