#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/arena/dedovo/session_init_model.h"

namespace velmora {

class IDedOvoStatsService;
class IDedOvoTierConfigProvider;
class ITierConfig;

// The tiers of the cycle that runs or comes next, with their looks.
class TiersTabViewModel final : public Tracked {
 public:
  // The number of tiers once the arena is up to date.
  Task<int32_t> InitTiers();
  // The config is null for a tier that has no look.
  std::optional<std::pair<TierModel, const ITierConfig*>> GetTierAt(int32_t index) const;
  bool IsCurrentTier(const TierModel& tierModel) const;

 private:
  Inject<IDedOvoStatsService> dedOvoStatsService;
  Inject<IDedOvoTierConfigProvider> tierConfigProvider;
};

}  // namespace velmora
