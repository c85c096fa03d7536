#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/data/statuses/list_statuses_provider.h"

namespace velmora {

class GameStaticDataContainer;
class ILocalPlayerProvider;
class IPillarsOfPowerManager;
class Player;

// The bonuses of the local player's pillars of power, kept up to date as they are upgraded.
class PillarsStatusesProvider : public ListStatusesProvider, public virtual Tracked {
 public:
  // Empty until the local player is ready.
  PillarsStatusesProvider();

  void CalculateStatuses();

 private:
  void FollowPillars();
  void OnLocalPlayerReplaced(Player& player);
  void AddClassStatuses(int32_t classId);

  Inject<GameStaticDataContainer> staticData;
  Inject<IPillarsOfPowerManager> pillarsOfPowerManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
