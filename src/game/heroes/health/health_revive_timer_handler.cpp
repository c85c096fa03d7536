/*
 * Checks on a repeating timer which health labels are due and revives the player's heroes for each
 * of them. A revive updates the label's entry in the player's health refresh data, heals, adjusts
 * the count, fires a signal and requests a save. Labels whose removal time has passed are cleaned
 * up separately, when the local player becomes ready.
 */
#include "game/heroes/health/health_revive_timer_handler.h"

#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

void HealthReviveTimerHandler::Initialize() {
  loopTimer.Init(TimeSpan::FromMilliseconds(GameConsts::Healing::CHECK_SHOULD_REVIVE_INTERVAL),
                 [this] { OnTimerCheck(); });
  loopTimer.Start();
  // The player may become ready after this handler is gone, so the callback holds it weakly and
  // checks before use.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& player) {
    if (self) self->ClearOldHealthLabels(player);
  });
}

void HealthReviveTimerHandler::Dispose() { loopTimer.Stop(); }

void HealthReviveTimerHandler::OnTimerCheck() {
  for (const std::string_view labelText : GameConsts::Healing::LABELS_WITH_DEFAULT_HEALING) {
    const std::string label(labelText);
    if (!reviveTimingManager->ShouldRevive(label)) continue;
    // Lives until the end of this round, so it covers the revive below and is destroyed before the
    // next label is checked.
    const ScopedViewingContext context(*playerViewingContextManager, PlayerViewingContext::DEFAULT,
                                       PlayerViewingContextSource::HealthReviveTimerHandler,
                                       PushMode::PushIgnoringLock);
    ReviveAllCharactersAndIncreaseReviveCount(label, true);
  }
  OnTick();
}

void HealthReviveTimerHandler::ReviveAllCharactersAndIncreaseReviveCount(const std::string& healthLabel,
                                                                         bool resetRevives) {
  const auto player = localPlayerProvider->LocalPlayer();
  PlayerHealthRefreshData& schedule = *player->Data().playerHealthRefreshData;
  // This time is stored as file time, while ClearOldHealthLabels compares removalTime with a
  // ToTimestamp value. The two scales must not be mixed.
  schedule.AddOrSetHealthLabelData(healthLabel, timeProvider->Now().ToFileTime(), 0);
  player->HealAllCharacters(healthLabel);
  if (resetRevives) {
    schedule.ResetRevivalsCount(healthLabel);
  } else {
    schedule.IncreaseRevivalTime(healthLabel);
  }
  // Fired after healing and counting, so listeners that call GetReviveCount see the new count.
  sceneContextSignalBus->Fire(HealthReviveTickSignal{healthLabel});
  saveGameService->RequestSaveGame();
}

int32_t HealthReviveTimerHandler::GetReviveCount(const std::string& healthLabel) const {
  return localPlayerProvider->LocalPlayer()->Data().playerHealthRefreshData->GetReviveCount(healthLabel);
}

void HealthReviveTimerHandler::ClearOldHealthLabels(Player& player) const {
  const int64_t now = ToTimestamp(timeProvider->Now());
  // A removalTime of 0 never expires; otherwise an entry goes once its time is past, such as 5000
  // when now is 6000.
  const auto isExpired = [=](const auto& entry) { return entry.removalTime != 0 && entry.removalTime < now; };
  auto& schedule = player.Data().playerHealthRefreshData->healthRefreshData;
  for (const auto& entry : schedule) {
    if (!isExpired(entry)) continue;
    for (const auto& hero : player.Data().characters) {
      std::erase_if(hero->healthProviders, [&](const auto& provider) { return provider->label == entry.label; });
    }
  }
  // Entries are erased only after the loop: it needs their labels to find the heroes' matching
  // health providers, and erasing while iterating would invalidate it.
  std::erase_if(schedule, isExpired);
}

}  // namespace velmora
