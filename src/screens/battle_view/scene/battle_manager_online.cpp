/*
 * Ties a battle to the live state of the online mine it is fought over, and answers the back key.
 * Setup picks the mine and connects two sources to it: the mine's data signal and the lock timer.
 * A timer that runs out ends the battle as TimedOut, while a new owner or a foreign lock ends it
 * through an alert and a retreat. Both paths first check that the result is still NotSet, so the
 * first outcome stands.
 */
#include "core/di/project_services_locator.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_data.h"
#include "game/session/i_game_flow.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/battle_view/scene/retreat_popup.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/timers/text_timer_visuals.h"

#include "core/log/vortisan_logger.h"

namespace velmora {

// ---- A battle over a mine on the online map, which another warlord may take or lock while it is fought ----

void BattleManager::SetupOnlineBattleIfNeeded() {
  const OverworldLocation location = battleInfo->EnemyOverworldLocation();
  // A battle of the online map need not be over a mine: there is none to watch then.
  if (gameFlow->AllowOnlineInteractions() && location.IsInOnlineMap() && !IsReplayChoice() &&
      DataLoader::GetMineStaticDataForLocation(location)) {
    onlineMine = battleInfo->localPlayer->GetOrCreatePlayerMine(location);
  }
  // With no mine to watch, setup leaves before the signal and the timer are connected, and the
  // null onlineMine tells the other methods so.
  if (!onlineMine || onlineMine->MineType() == OverworldObject::Empty) {
    onlineTileContainer->SetActive(false);
    onlineMine = nullptr;
    return;
  }
  onlineTileContainer->SetActive(true);
  onlineMine->onOnlineRelatedDataChanged.Add(this, &BattleManager::OnOnlineMineUpdated);
  onlineLockTimer->SetRefreshMethod([this] { return RemainingLockSeconds(); }, true,
                                    [this] { OnOnlineBattleExpired(); });
  RegisterTimedActions();
}

// Gives -1 when there is nothing to count. A lock that reads 0 from the start gives -1, but one
// that reads 5 and later 0 gives 0, since lockWasRunning stays set.
int64_t BattleManager::RemainingLockSeconds() {
  if (!onlineMine || gameState != GameState::Running) return -1;
  const int64_t seconds = onlineMine->SecondsToRemoveLock();
  // A lock that has not yet been seen running is not counted down from nothing.
  if (seconds > 0) lockWasRunning = true;
  return lockWasRunning ? seconds : -1;
}

void BattleManager::RegisterTimedActions() {
  // The mark at 60 turns the text red and the mark at 10 adds the blinking; neither is undone
  // here.
  onlineLockTimer->RegisterTimedAction(60, [this] { onlineLockTimer->SetTextColor(Color{1, 0, 0, 1}); });
  onlineLockTimer->RegisterTimedAction(10, [this] { onlineTimerTextBlinkControl->SetEnabled(true); });
}

void BattleManager::OnOnlineBattleExpired() {
  if (battleInfo->result != BattleInfoResult::NotSet) return;
  BattleExpired();
}

void BattleManager::BattleExpired() {
  isGameOver = true;
  gameState = GameState::Lost;
  battleInfo->result = BattleInfoResult::TimedOut;
  battleInfo->localPlayer->Data().currentEventLocation = OverworldLocation::Zero;
  // Comes last, so that the ending finds the battle already marked as lost and timed out.
  FinishedBattle();
}

void BattleManager::OnOnlineMineUpdated() {
  if (IsReplayChoice()) return;
  if (!onlineMine) {
    VortisanLogger::LogError("Got online mine updated but no online mine");
    return;
  }
  // A decided battle is not taken away again.
  if (battleInfo->result != BattleInfoResult::NotSet) return;
  const PlayerMineData& data = *onlineMine->MineData();
  std::string message;
  // The mine is expected to belong to the enemy of this battle; any other owner counts as a
  // capture, and this is tested before the lock.
  if (onlineMine->GetOwnerId() != battleInfo->enemyPlayer->userId) {
    message = "Another warlord has just captured this area, my lord...";
  } else if (onlineMine->SecondsToRemoveLock() >= 1 && !data.lockedByUserId.empty() &&
             data.lockedByUserId != gameFlow->UserId()) {
    message = "Another warlord has just locked this area, my lord...";
  } else {
    return;
  }
  // Done before the alert opens: a further update cannot raise a second alert, and with onlineMine
  // null the countdown gives -1 while the player reads.
  StopWatchingOnlineMine();
  alertDialog = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, message);
  // With no dialog there is no dismissal to wait for, so the retreat starts at once.
  if (!alertDialog) return PlayerRetreat();
  alertDialog->onDismissed.Add(this, [this] {
    alertDialog = nullptr;
    PlayerRetreat();
  });
}

void BattleManager::StopWatchingOnlineMine() {
  if (onlineMine) onlineMine->onOnlineRelatedDataChanged.Remove(this, &BattleManager::OnOnlineMineUpdated);
  onlineMine = nullptr;
}

// ---- The back key ----

void BattleManager::BackPressed() {
  if (battleInfo->IsScripted()) {
    // The key toggles the question: one press opens it, the next dismisses it. The handler below
    // empties notificationDialog, so that a later press can ask again.
    if (notificationDialog) {
      notificationDialog->Dismiss(false);
      return;
    }
    notificationDialog = alertDialogs->LoadQuestion(IAlertDialogs::ADVISOR, "Are you sure you want to exit\nVelmora?",
                                                    "Yes", "Cancel", [this] { HandleBackButton(); });
    if (notificationDialog) notificationDialog->onDismissed.Add(this, [this] { notificationDialog = nullptr; });
    return;
  }
  // No stack hears the key in a battle: the explanation opened from the hero's card is closed here.
  if (const Weak<SceneObject>& open = battleCharacterCard->Dialog(); open && open->IsActive()) {
    if (auto* dialogs = ProjectServicesLocator::TryLocate<IBattleAbilityDialogs>()) dialogs->BackPressed(*open);
    return;
  }
  if (retreatMessage->IsDisplayedInStack()) {
    retreatMessage->DismissRequested();
    return;
  }
  ShowRetreatDialog();
}

void BattleManager::HandleBackButton() { quitter->GameQuit(); }

}  // namespace velmora
