/*
 * Puts the log tab behind an interface of one request and one event, so that its users need not
 * know the backend, the player provider or the screen that the implementation works with.
 */
#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class IDedOvoBackendServices;
class IDedOvoScreenViewModel;
class ILocalPlayerProvider;

class IBattleLogTabViewModel {
 public:
  virtual ~IBattleLogTabViewModel() = default;

  // The player's past battles, newest first.
  virtual Task<BackendResult<std::vector<BattleLogModel>>> GetBattleLogs() = 0;

  // The cycle ended: the log shown is no longer the cycle's.
  Event<> OnResetRequired;
};

class BattleLogTabViewModel final : public IBattleLogTabViewModel, public IInitializable, public Tracked {
 public:
  // Adds the handler to the screen's event; an end of cycle raised before this call does not reach
  // the tab's listeners.
  void Initialize() override;
  Task<BackendResult<std::vector<BattleLogModel>>> GetBattleLogs() override;

 private:
  void OnCycleEnded();

  Inject<IDedOvoBackendServices> backendServices;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IDedOvoScreenViewModel> dedOvoScreenViewModel;
};

}  // namespace velmora
