#pragma once

#include <string>
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/time/game_loop_timer.h"

namespace velmora {

class ILocalPlayerProvider;
class IPlayerViewingContextManager;
class IReviveTimingManager;
class ISaveGameService;
class ISceneContextSignalBus;
class ITimeProvider;
class Player;

// Fired on the scene's bus after the heroes of a health label were revived.
struct HealthReviveTickSignal {
  std::string healthLabel;
};

// Revives the heroes of the campaigns' health labels when their time has come. Each scene has one.
class HealthReviveTimerHandler final : public IInitializable, public IDisposable, public Tracked {
 public:
  // Raised after every check, once a second.
  Event<> OnTick;

  void Initialize() override;
  void Dispose() override;

  // A scheduled revive resets the count; a bought one raises it.
  void ReviveAllCharactersAndIncreaseReviveCount(const std::string& healthLabel, bool resetRevives);
  // -1 for a label that was never revived.
  int32_t GetReviveCount(const std::string& healthLabel) const;

 private:
  void OnTimerCheck();
  void ClearOldHealthLabels(Player& player) const;

  Inject<IReviveTimingManager> reviveTimingManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<ISceneContextSignalBus> sceneContextSignalBus;
  Inject<ITimeProvider> timeProvider;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  GameLoopTimer loopTimer;
};

}  // namespace velmora
