#pragma once

#include <string>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IAnalyticsManager;
class ILocalPlayerProvider;
class ISaveGameService;
class ITimeProvider;
class IVictoryAnimationManagerProvider;
struct PlayerRewardsPackData;

enum class DailyPackCollect { Collected, NotReady, NothingLeft };

// Collects the day that a bought daily pack has ready: its rewards are presented as that day's, the day is marked
// collected and the game saved at once, so that a day is never taken twice nor lost to a quit.
class DailyPackCollector : public Tracked {
 public:
  static constexpr char NOT_READY_TEXT[] = "Not ready yet";

  DailyPackCollect Collect(const std::string& analyticsName, const Ref<PlayerRewardsPackData>& pack);

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IVictoryAnimationManagerProvider> presentations;
  Inject<ISaveGameService> saveGameService;
  Inject<IAnalyticsManager> analytics;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
