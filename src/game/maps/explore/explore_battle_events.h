#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/battle/flow/i_battle_completed_handler.h"

namespace velmora {

class IContextPlayerProvider;
class IExploreTipPresenter;
class ILocalPlayerProvider;
class ISceneContextSignalBus;
struct ExploreSceneMessage;
struct PlayerExploreProgress;

// Hears of every battle that ends while its scene is loaded.
class SceneBattleEvent : public IBattleEvent, public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override { battleCompletedHandler->SubscribeBattleEvent(*this); }
  void Dispose() override { battleCompletedHandler->UnsubscribeBattleEvent(*this); }

 private:
  Inject<IBattleCompletedHandler> battleCompletedHandler;
};

// Books a won battle and its loot, before anybody else looks at the run's progress.
class PlayerExploreBattleEndedListener final : public SceneBattleEvent {
 public:
  int32_t Priority() const override { return 10; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

 private:
  Inject<PlayerExploreProgress> progress;
};

// Takes beaten enemies off the map, and tells the explore scene how the battle went.
class ExploreBattleOrchestrator final : public SceneBattleEvent {
 public:
  int32_t Priority() const override { return 5; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

 private:
  void RemoveBeatenEnemies(const BattleInfo& battleInfo);
  void RememberEnemies(const BattleInfo& battleInfo);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<PlayerExploreProgress> progress;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IContextPlayerProvider> contextPlayerProvider;
  Inject<IExploreTipPresenter> tips;
};

}  // namespace velmora
