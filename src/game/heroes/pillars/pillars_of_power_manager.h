#pragma once

#include "core/di/inject.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"

namespace velmora {

class IGlobalCharacterStatusesBackendService;
class ILocalPlayerProvider;

// Keeps nothing of its own, so it follows whichever player is local.
class PillarsOfPowerManager final : public IPillarsOfPowerManager {
 public:
  int32_t GetItemLevel(int32_t characterClassId, int32_t itemId) const override;
  void IncreaseItemLevel(int32_t characterClassId, int32_t itemId) override;
  std::vector<PillarsItemPlayerData> GetItemsForClass(int32_t characterClassId) const override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  // Not bound in a game without a backend.
  Inject<IGlobalCharacterStatusesBackendService> backend;
};

}  // namespace velmora
