/*
 * Follows the mine behind an online battle and ends the battle when its lock runs out or the mine
 * is lost to someone else. Setup decides whether there is a mine to watch; from then on the lock
 * timer polls RemainingLockSeconds and the mine's signal calls OnOnlineMineUpdated. Both work on
 * the shared scene parts and hand over to scene.ending, but only while the battle has no result. A
 * null onlineMine means that nothing is watched.
 */
#include "screens/battle_view/scene/battle_online_mine.h"

#include "core/log/vortisan_logger.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/mine_battle_interruption.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/player_data.h"
#include "game/session/i_game_flow.h"
#include "screens/battle_view/scene/battle_ending.h"
#include "screens/battle_view/scene/battle_scene_parts.h"
#include "screens/battle_view/scene/text_blink.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// Only a reference is kept, so the scene parts must outlive this object.
OnlineMineBattle::OnlineMineBattle(BattleSceneParts& scene) : scene(scene) {}
// Defined here because the header only forward-declares Mine, whose full type is known in this
// file.
OnlineMineBattle::~OnlineMineBattle() = default;

void OnlineMineBattle::SetupOnlineBattleIfNeeded() {
  BattleInfo& battleInfo = *scene.battleInfo;
  const OverworldLocation location = battleInfo.EnemyOverworldLocation();
  // A battle of the online map need not be over a mine: there is none to watch then.
  if (gameFlow->AllowOnlineInteractions() && location.IsInOnlineMap() && !scene.IsReplayChoice() &&
      DataLoader::GetMineStaticDataForLocation(location)) {
    onlineMine = battleInfo.localPlayer->GetOrCreatePlayerMine(location);
  }
  // Covers both a battle that failed the checks above and a location whose mine is Empty; the
  // timer's container is hidden and nothing is connected.
  if (!onlineMine || onlineMine->MineType() == OverworldObject::Empty) {
    scene.onlineTileContainer->SetActive(false);
    onlineMine = nullptr;
    return;
  }
  scene.onlineTileContainer->SetActive(true);
  onlineMine->onOnlineRelatedDataChanged.AddFor(LifetimeOf(scene.host), this, &OnlineMineBattle::OnOnlineMineUpdated);
  // Both lambdas hold a plain this, so this object must live for as long as the timer may call
  // them.
  scene.onlineLockTimer->SetRefreshMethod([this] { return RemainingLockSeconds(); }, true,
                                          [this] { OnOnlineBattleExpired(); });
  RegisterTimedActions();
}

int64_t OnlineMineBattle::RemainingLockSeconds() {
  if (!onlineMine || scene.gameState != BattleSceneParts::GameState::Running) return -1;
  const int64_t seconds = onlineMine->SecondsToRemoveLock();
  // A lock that has not yet been seen running is not counted down from nothing.
  if (seconds > 0) lockWasRunning = true;
  // Once a lock has been seen, its 0 is passed on as a real end; before that, 0 becomes -1.
  return lockWasRunning ? seconds : -1;
}

void OnlineMineBattle::RegisterTimedActions() {
  TextTimerVisuals& timer = *scene.onlineLockTimer;
  timer.RegisterTimedAction(60, [this] { scene.onlineLockTimer->SetTextColor(Color{1, 0, 0, 1}); });
  timer.RegisterTimedAction(10, [this] { scene.onlineTimerTextBlinkControl->SetEnabled(true); });
}

void OnlineMineBattle::OnOnlineBattleExpired() {
  if (scene.battleInfo->result != BattleInfoResult::NotSet) return;
  BattleExpired();
}

void OnlineMineBattle::BattleExpired() {
  BattleInfo& battleInfo = *scene.battleInfo;
  scene.isGameOver = true;
  scene.gameState = BattleSceneParts::GameState::Lost;
  battleInfo.LeaveEarly(BattleInfoResult::TimedOut);
  // The scene's state and the result are set before this call, so that the ending works on a lost
  // battle.
  scene.ending->FinishedBattle();
}

void OnlineMineBattle::OnOnlineMineUpdated() {
  if (scene.IsReplayChoice()) return;
  if (!onlineMine) {
    VortisanLogger::LogError("Got online mine updated but no online mine");
    return;
  }
  const BattleInfo& battleInfo = *scene.battleInfo;
  // A decided battle is not taken away again.
  if (battleInfo.result != BattleInfoResult::NotSet) return;
  std::string message;
  switch (InterruptionOfMineBattle(*onlineMine, battleInfo.enemyPlayer->userId, gameFlow->UserId())) {
    case MineBattleInterruption::Captured:
      message = "Another warlord has just captured this area, my lord...";
      break;
    case MineBattleInterruption::Locked:
      message = "Another warlord has just locked this area, my lord...";
      break;
    case MineBattleInterruption::None:
      // Leaves the watch in place, so later updates are still judged.
      return;
  }
  // Must precede the alert: it drops the mine, so the countdown gives -1 and cannot time the
  // battle out while the alert is open.
  StopWatchingOnlineMine();
  alertDialog = scene.alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, message);
  if (!alertDialog) return scene.ending->PlayerRetreat();
  alertDialog->onDismissed.Add(&scene.host, [this] {
    alertDialog = nullptr;
    scene.ending->PlayerRetreat();
  });
}

void OnlineMineBattle::StopWatchingOnlineMine() {
  if (onlineMine) onlineMine->onOnlineRelatedDataChanged.Remove(&scene.host, &OnlineMineBattle::OnOnlineMineUpdated);
  onlineMine = nullptr;
}

void OnlineMineBattle::DismissAlert() {
  // The member is emptied before Dismiss runs, so a call that comes back in meanwhile finds no
  // alert to dismiss twice.
  if (const auto open = std::exchange(alertDialog, nullptr)) open->Dismiss(false);
}

}  // namespace velmora
