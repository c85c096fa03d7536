#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/di/inject.h"
#include "game/progress/revive/i_revive_timing_manager.h"

namespace velmora {

class IHourlyPeriodicTimer;
class ILocalPlayerProvider;
class ITimeProvider;
struct PlayerHealthRefreshData;

// Campaign heroes come back at local midnight, and those of the guild campaign when that campaign says.
class ReviveTimingManager : public IReviveTimingManager {
 public:
  static constexpr int32_t DEFAULT_HOURS_TO_REFRESH = 24;
  static constexpr int32_t DEFAULT_HOUR_OF_DAY_TO_REFRESH = 0;

  static bool IsHealingLabel(std::string_view label);

  int64_t RemainingSeconds(const std::string& healthLabel) const override;
  bool ShouldRevive(const std::string& healthLabel) const override;

 private:
  // Empty, with an error, for a label that never heals and while there is no local player.
  Ref<PlayerHealthRefreshData> TimesFor(const std::string& label, std::string_view operation,
                                        std::string_view rule) const;
  void LogOncePerLabel(const std::string& label, std::string_view caller, std::string_view problem) const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IHourlyPeriodicTimer> periodicTimer;
  Inject<ITimeProvider> timeProvider;
  mutable std::set<std::string> faultyLabels;
};

}  // namespace velmora
