/*
 * Carries one battle at a time from offer to finish. PlayerPotentialBattle stores it, StartBattle
 * marks it in progress and loads the scene, and UpdateBattleResult closes it, running the
 * completion handlers and then firing the signal. Quitting takes the same closing path with a
 * Retreat result, after killing the badly wounded. A battle must be offered before it is started,
 * finished or aborted.
 */
#include "game/battle/flow/battle_orchestrator.h"

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_completed_handler.h"
#include "game/battle/flow/i_battle_screens.h"
#include "game/battle/flow/quit_retreat_notice.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_states.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void BattleOrchestrator::PlayerPotentialBattle(Ref<BattleInfo> info) {
  currBattleInfo = std::move(info);
  currBattleInfo->status = BattleStatus::Potential;
}

void BattleOrchestrator::StartBattle(bool isAdditive) {
  currBattleInfo->status = BattleStatus::InProgress;
  analytics->ReportBattleStart(*currBattleInfo);
  Battle::RestartGame();
  localPlayerProvider->LocalPlayer()->SetPlayerState(PlayerStates::Battle);
  sceneLoader->LoadBattleScene(isAdditive);
}

// Both the battle's status and the player's state must say so. The null test comes first, because
// the game can quit before any battle was offered.
bool BattleOrchestrator::IsPlayerInBattle() const {
  return currBattleInfo && currBattleInfo->status == BattleStatus::InProgress &&
         localPlayerProvider->LocalPlayer()->PlayerState() == PlayerStates::Battle;
}

bool BattleOrchestrator::WouldRetreatOnQuit() const { return IsPlayerInBattle() && currBattleInfo->allowRetreat; }

void BattleOrchestrator::ForcePlayerRunIfNeeded() {
  if (!IsPlayerInBattle()) return;
  // The player is told of a retreat only where the battle allows one: the lessons' battles allow none.
  if (currBattleInfo->allowRetreat) QuitRetreatNotice::Remember();
  // On quitting, the scenes that held the battle's context may be gone already, or may still hold it locked; the
  // wounds are read as they stand either way.
  const ScopedViewingContext wounds(*viewingContexts, PlayerViewingContext::DEFAULT_DONT_HEAL,
                                    PlayerViewingContextSource::BattleManager, PushMode::PushIgnoringLock);
  // The deaths come before UpdateBattleResult, so that analytics and the handlers already see
  // them. A hero exactly at the ratio dies too.
  for (const Ref<Character>& hero : Player::Characters(currBattleInfo->localPlayer->Party())) {
    if (hero->HealthPercentage() <= GameConsts::Battle::General::BATTLE_RETREAT_TO_DEATH_RATIO) KillWhileRunning(*hero);
  }
  // This marks the battle Completed, so a second call for it returns at the top.
  UpdateBattleResult(BattleInfoResult::Retreat);
}

void BattleOrchestrator::KillWhileRunning(Character& hero) {
  hero.Kill();
  const std::string& name = hero.DisplayName();
  localPlayerProvider->LocalPlayer()->AddMessageToPlayer(
      Format("diedWhileRunning-{0}{1}", hero.SerialId(), ToTimestamp(time->Now())), name + " was killed",
      "My lord, " + name + " was killed while cowardly running away from the enemy.");
}

void BattleOrchestrator::UpdateBattleResult(BattleInfoResult result) {
  const Ref<BattleInfo> battle = currBattleInfo;  // a handler may offer the next one
  battle->status = BattleStatus::Completed;
  for (const auto& player : {battle->localPlayer, battle->enemyPlayer}) {
    for (const Ref<Character>& hero : player->Party()) hero->battleBoosted = false;
  }
  Report(result, *battle);
  for (const Ref<Character>& hero : battle->localPlayer->Party()) hero->RefreshBattleActions();
  battleCompletedHandler->Execute(result, battle);
  battle->ReturnStandInsWounds();
  signalBus->Fire(BattleCompletedSignal{result, battle});
}

// Any result but Victory, a retreat included, is reported as failed. Side quests are told only
// where the battle asks for it, and a DedOvo battle calls PlayerKilledArenaEnemies whether it was
// won or lost.
void BattleOrchestrator::Report(BattleInfoResult result, const BattleInfo& battle) {
  const bool isVictory = result == BattleInfoResult::Victory;
  if (isVictory) {
    analytics->ReportBattleWon(battle);
  } else {
    analytics->ReportBattleFailed(battle);
  }
  if (!battle.shouldReportBattleSideQuest) return;
  PlayerSideQuestManager& sideQuests = localPlayerProvider->LocalPlayer()->SideQuestManager();
  if (isVictory) sideQuests.PlayerWonBattle(battle, true);
  if (battle.battleType == BattleType::DedOvo) sideQuests.PlayerKilledArenaEnemies(battle);
}

// Works on the battle passed in, not on currBattleInfo. Without isRetry, the waves, the casualties
// and the enemy's health are left as they are.
void BattleOrchestrator::RestartBattle(bool isRetry, Ref<BattleInfo> battleInfo, bool reloadBattleScene) {
  battleInfo->status = BattleStatus::InProgress;
  if (isRetry) {
    // Must be read before the result is reset below. The beaten party goes back to the front of
    // the queue: if A lost with B and C remaining, the list becomes A, B, C.
    if (battleInfo->result == BattleInfoResult::Defeat) {
      BattleInfo::Waves& waves = battleInfo->RemainingLocalArmies();
      waves.insert(waves.begin(), Battle::Instance()->LocalPlayerStartBattleParty());
    }
    battleInfo->RemoveCasualtiesForCurrentWave();
    battleInfo->enemyPlayer->HealParty();
  }
  battleInfo->result = BattleInfoResult::NotSet;
  Battle::RestartGame();
  if (reloadBattleScene) sceneLoader->ReloadBattleScene();
}

// The battle was never fought: it is over, so that quitting afterwards neither asks about a retreat nor flees it.
void BattleOrchestrator::AbortBattle() {
  // Unlike UpdateBattleResult, this runs no handler, sends no report and fires no signal.
  currBattleInfo->result = BattleInfoResult::BackendError;
  currBattleInfo->status = BattleStatus::Completed;
}

}  // namespace velmora
