#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class IAlertDialog;
class IGameFlow;
class Mine;
struct BattleSceneParts;

// A battle over a mine on the online map, which another warlord may take or lock while it is fought: the countdown of
// the mine's lock, the battle lost as it runs out, and the alert that ends it as a retreat when the mine changes hands.
class OnlineMineBattle {
 public:
  explicit OnlineMineBattle(BattleSceneParts& scene);
  ~OnlineMineBattle();

  void SetupOnlineBattleIfNeeded();
  void StopWatchingOnlineMine();
  // An alert still open as the battle is decided is put away.
  void DismissAlert();

 private:
  int64_t RemainingLockSeconds();
  void RegisterTimedActions();
  void OnOnlineBattleExpired();
  void BattleExpired();
  void OnOnlineMineUpdated();

  BattleSceneParts& scene;
  Ref<Mine> onlineMine;
  bool lockWasRunning = false;
  Weak<IAlertDialog> alertDialog;
  Inject<IGameFlow> gameFlow;
};

}  // namespace velmora
