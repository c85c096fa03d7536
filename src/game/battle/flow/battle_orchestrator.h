/*
 * Holds the battle being offered or fought and the services its course needs. Callers use it
 * through IBattleOrchestrator: a battle is offered, started, then finished or aborted, and each
 * step changes the status on the shared BattleInfo.
 */
#pragma once

#include "core/di/inject.h"
#include "game/battle/flow/i_battle_orchestrator.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class IBattleCompletedHandler;
class IBattleSceneLoader;
class IPlayerViewingContextManager;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ITimeProvider;

class BattleOrchestrator : public IBattleOrchestrator {
 public:
  Ref<BattleInfo> CurrBattleInfo() const override { return currBattleInfo; }
  void PlayerPotentialBattle(Ref<BattleInfo> info) override;
  void StartBattle(bool isAdditive) override;
  void ForcePlayerRunIfNeeded() override;
  bool WouldRetreatOnQuit() const override;
  void UpdateBattleResult(BattleInfoResult result) override;
  void RestartBattle(bool isRetry, Ref<BattleInfo> battleInfo, bool reloadBattleScene) override;
  void AbortBattle() override;

 private:
  bool IsPlayerInBattle() const;
  void Report(BattleInfoResult result, const BattleInfo& battle);
  void KillWhileRunning(Character& hero);

  Inject<IProjectContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analytics;
  Inject<IBattleCompletedHandler> battleCompletedHandler;
  Inject<IBattleSceneLoader> sceneLoader;
  Inject<ITimeProvider> time;
  Inject<IPlayerViewingContextManager> viewingContexts;
  // Null until the first PlayerPotentialBattle. It stays set after the battle is over, so its
  // status, not its presence, tells whether one is running.
  Ref<BattleInfo> currBattleInfo;
};

}  // namespace velmora
