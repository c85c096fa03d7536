#pragma once

#include <cstdint>

#include "core/ownership/event.h"

namespace velmora {

// The season's challenges as the season's overview holds them in its tab: the tab's mark counts those that can be
// played now.
class ISeasonalChallengesList {
 public:
  virtual ~ISeasonalChallengesList() = default;
  // Reads the challenges again; the count follows through `OnPlayableChallengesRefreshed`, none while there are none
  // to play.
  virtual void RefreshChallengesCount() = 0;
  virtual Event<int32_t>& OnPlayableChallengesRefreshed() = 0;
};

}  // namespace velmora
