#pragma once

#include "game/battle/flow/battle_completed_handler.h"

namespace velmora {

class IAnalyticsManager;
class IBattleArena;
class IEnergyManagerProvider;
class IGameFlow;
class ILocalPlayerProvider;
class IPlayerEnergyManager;
class IPlayerNotices;
class Mine;

// Finishes a mine battle: changes the mine's owner or gold, heals the party, and reports an online attack.
class MineBattleOrchestrator : public BattleEventService {
 public:
  int32_t Priority() const override { return 5; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

 private:
  void OnlineReportsForOnlineMine(BattleInfoResult result, const Ref<BattleInfo>& battleInfo, const Ref<Mine>& mine);
  void RefundFailedCapture(const Mine& mine);
  IPlayerEnergyManager& TourneyEnergy() const;

  Inject<IAnalyticsManager> analytics;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameFlow> gameFlow;
  Inject<IEnergyManagerProvider> energyManagers;
  Inject<IBattleArena> arena;
  Inject<IPlayerNotices> notices;
};

}  // namespace velmora
