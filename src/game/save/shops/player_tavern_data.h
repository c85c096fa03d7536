#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"

namespace velmora {

class Archive;
struct ArtifactData;
struct EvolutionItemData;

// The tavern's stock, which changes every eight hours.
struct PlayerTavernData {
  int32_t resetsUsed = 0;
  int64_t nextUpdateTime = 0;
  std::vector<Ref<EvolutionItemData>> availableTavernPurchases;
  std::vector<Ref<ArtifactData>> availableArtifactPurchases;

  // Moves a time that has come to the next point of its grid. A time of 0 first takes GetNextUpdateTime.
  static void UpdateRollingNextUpdateTime(int64_t& nextUpdateTime, int32_t everyHours,
                                          const std::vector<DateTime>& possibleStartTimes = {});
  // The earliest time still to come, else the latest; now when there are none.
  static DateTime GetNextUpdateTime(const std::vector<DateTime>& possibleStartTimes);

  // Starts the next period. A new game calls it to start the first.
  void ResetNextUpdateTime();
  int32_t SecondsToRefresh() const;

  void Fields(Archive& a);
};

}  // namespace velmora
