/*
 * Runs the eight-hour cycles of the stage rewards and the forge, and the map HUD that shows them.
 * The HUD gives its text timer the rewards handler's remaining seconds and end callback, and that
 * callback fires the reward signal. The forge doesn't depend on a visible countdown: its handler
 * polls once a second from `Initialize` until `Dispose`, and the HUD asks for an extra check
 * whenever it is enabled.
 */
#include "screens/ui/timers/hud_timers.h"

#include <utility>

#include "core/async/waits.h"
#include "core/signals/signal_bus.h"
#include "core/time/hourly_periodic_timer.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/episode_map_title_view.h"

namespace velmora {
namespace {

// Starting at hour 4 with a period of 8, the boundaries fall at 04:00, 12:00 and 20:00.
constexpr int32_t FORGE_PERIOD_HOURS = 8;
constexpr int32_t FORGE_START_HOUR = 4;

}  // namespace

int64_t HUDRewardsTimerHandler::RemainingSeconds() const {
  return hourlyPeriodicTimer->SecondsUntilNextPeriod(PERIOD_HOURS, START_HOUR);
}

void HUDRewardsTimerHandler::OnTimerFinished() {
  // The countdown reports its end on each refresh of its last second and again as it starts over. It shows whole
  // seconds rounded down, so it reads 0 while the period still runs, and a map that looked then would find nothing to
  // rotate: the rewards turn as it starts over, once for each period that ends, known by the minute of its end.
  const int64_t remaining = RemainingSeconds();
  if (remaining == 0) return;
  const int64_t sinceEnd = int64_t{PERIOD_HOURS} * 3600 - remaining;
  // The 30 rounds to the nearest minute, so a second's difference between the two clock readings
  // doesn't change the result. At second 72010 with 28790 remaining, 10 have passed and the end is
  // minute 1200; a reading one second off still gives 1200.
  const int64_t endedMinute = (ToTimestamp(timeProvider->Now()) / 1000 - sinceEnd + 30) / 60;
  // Stores the new minute and compares the old one in a single step. The initial -1 matches no
  // real period, so the first call that gets here fires.
  if (std::exchange(lastTickedMinute, endedMinute) == endedMinute) return;
  signalBus->Fire(RewardTickSignal{});
}

int64_t TreasuryTimerHandler::RemainingSeconds() const {
  return hourlyPeriodicTimer->SecondsUntilNextPeriod(FORGE_PERIOD_HOURS, FORGE_START_HOUR);
}

bool TreasuryTimerHandler::ShouldRotate(const DateTime& lastRefresh) const {
  return hourlyPeriodicTimer->HasPeriodPassedSince(lastRefresh, FORGE_PERIOD_HOURS, FORGE_START_HOUR);
}

void TreasuryTimerHandler::OnTimerCheck() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Before a player or forge data exists there is nothing to restock, and the next check tries
  // again.
  if (!player || !player->Data().forgeData) return;
  const DateTime lastRefresh = DateTime::FromFileTime(player->Data().forgeData->LastRefreshTimestamp());
  // The order matters: rotation is attempted only after a period boundary has passed, and the
  // signal goes out only if the rotation reports a change.
  if (ShouldRotate(lastRefresh) && GoldSystem::RotateFortDataIfNeeded(*player, true))
    signalBus->Fire(TreasuryTickSignal{});
}

// The task is kept in the field so that `Dispose` can stop the endless loop.
void TreasuryTimerHandler::Initialize() { loopTimer = RunTimer(); }

Task<> TreasuryTimerHandler::RunTimer() {
  while (true) {
    // The wait comes first, so the loop's first check is a second after the start.
    co_await WaitRealSeconds(1);
    OnTimerCheck();
  }
}

void EpisodeScreenHUDView::Bind(Binder& b) {
  Component::Bind(b);
  b("rewardsTextTimerVisuals", rewardsTextTimerVisuals);
  b("backButton", backButton);
  b("episodeMapTitleView", episodeMapTitleView);
  b("GoToKingdom", &EpisodeScreenHUDView::GoToKingdom);
}

void EpisodeScreenHUDView::OnEnabled() {
  Component::OnEnabled();
  UntilDisabled().Subscribe<EpisodeLoadedSignal>(*signalBus, &EpisodeScreenHUDView::OnEpisodeLoaded);
  // The callbacks below capture the handler by reference, so it must live as long as the timer
  // visuals may call them.
  HUDRewardsTimerHandler& rewards = *hudRewardsTimerHandler;
  rewardsTextTimerVisuals->SetRefreshMethod([&rewards] { return rewards.RemainingSeconds(); }, false,
                                            [&rewards] { rewards.OnTimerFinished(); }, std::nullopt, true);
  // Checks at once instead of leaving the forge to the next tick of the loop.
  treasuryTimerHandler->OnTimerCheck();
  // Sets the button for the current progress; the subscription that follows covers stages
  // completed while the HUD stays enabled.
  ShowKingdomButtonIfUnlocked();
  UntilDisabled().Subscribe<StageCompletedSignal>(*projectSignalBus,
                                                  &EpisodeScreenHUDView::ShowKingdomButtonIfUnlocked);
}

void EpisodeScreenHUDView::ShowKingdomButtonIfUnlocked() {
  backButton->SetActive(gameProgressManager->IsKingdomSceneUnlocked());
}

void EpisodeScreenHUDView::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  episodeMapTitleView->SetTitle(signal.episodeNumber, signal.episodeName);
}

void EpisodeScreenHUDView::GoToKingdom() {
  gameSceneManager->LoadKingdomScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto);
}

}  // namespace velmora
