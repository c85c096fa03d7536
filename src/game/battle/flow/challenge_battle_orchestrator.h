/*
 * Listens for finished battles through BattleEventService and acts only on challenges. A victory
 * is booked at once, while its presentation runs later as a task.
 */
#pragma once

#include "core/async/task.h"
#include "game/battle/flow/battle_completed_handler.h"

namespace velmora {

class IAnalyticsManager;
class IBattleSceneLoader;
class IChallengePresenter;
class ICompletedChallengesStateProvider;
class ILocalPlayerProvider;
class ISeasonManager;
enum class ChallengeType : int32_t;

// Finishes a challenge: reopens its list, and books and presents the victory or shows the defeat.
class ChallengeBattleOrchestrator : public BattleEventService {
 public:
  // Equal to the priority of MineBattleOrchestrator; the order between the two does not matter,
  // since each acts on its own battle type and ignores the rest.
  int32_t Priority() const override { return 5; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

 private:
  void ShowChallengesList(ChallengeType challengeType);
  void HandleBattleEventVictory(const Ref<BattleInfo>& battleInfo);
  Task<> PresentOnceBattleIsGone(Ref<BattleInfo> battleInfo);

  Inject<IAnalyticsManager> analytics;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISeasonManager> seasonManager;
  Inject<ICompletedChallengesStateProvider> completedChallengesStateProvider;
  Inject<IChallengePresenter> presenter;
  Inject<IBattleSceneLoader> sceneLoader;
};

}  // namespace velmora
