/*
 * Finishes challenge battles when the completion handler announces them. It reopens the matching
 * list, then shows the defeat or logs the victory, whose presentation waits in a coroutine until
 * the battle scene and the victory screen are gone.
 */
#include "game/battle/flow/challenge_battle_orchestrator.h"

#include "core/async/waits.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_screens.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void ChallengeBattleOrchestrator::HandleBattleEvent(BattleInfoResult, const Ref<BattleInfo>& battleInfo) {
  if (!battleInfo->challenge || battleInfo->battleType != BattleType::Challenge) return;
  ShowChallengesList(battleInfo->challenge->GetChallengeType());
  // The outcome is taken from the battle's own result, not from the parameter, so it must be set
  // before the handlers run.
  if (battleInfo->result == BattleInfoResult::Defeat)
    presenter->ShowChallengeDefeatPopup(battleInfo->localPlayerLosses);
  if (battleInfo->result == BattleInfoResult::Victory) HandleBattleEventVictory(battleInfo);
}

// A seasonal challenge opens no list when no season is active any more.
void ChallengeBattleOrchestrator::ShowChallengesList(ChallengeType challengeType) {
  if (challengeType != ChallengeType::Seasonal) {
    presenter->ShowQuestsChallenges();
  } else if (seasonManager->HasActiveSeason()) {
    presenter->ShowSeasonalChallenges();
  }
}

void ChallengeBattleOrchestrator::HandleBattleEventVictory(const Ref<BattleInfo>& battleInfo) {
  const ArenaChallenge& challenge = *battleInfo->challenge;
  completedChallengesStateProvider->LogChallengeCompletion(challenge.ChallengeId(), challenge.GetChallengeType());
  analytics->ReportChallengeComplete(challenge);
  PresentOnceBattleIsGone(battleInfo);
}

// Takes the Ref by value: the caller returns while this still waits, and the battle must stay
// alive until it is presented.
Task<> ChallengeBattleOrchestrator::PresentOnceBattleIsGone(Ref<BattleInfo> battleInfo) {
  co_await WaitWhile([this] { return presenter->IsVictoryShowing() || sceneLoader->IsBattleSceneLoaded(); });
  const ArenaChallenge& challenge = *battleInfo->challenge;
  presenter->PresentChallengeCompleted(challenge.ChallengeName(), {challenge.Reward()->GetCopy()},
                                       localPlayerProvider->LocalPlayer(), battleInfo);
}

}  // namespace velmora
