#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"

namespace velmora {

class Archive;
class LiveEvent;

/// What the backend is told when the player earns points in a ranked event.
struct LiveEventActivityData {
  int32_t questId = 0;
  std::string eventId;
  std::string groupId;
  int32_t amount = 0;
  std::string origin;
  int32_t scoreToAdd = 0;
  int32_t rarity = 0;  ///< The exchange-rate index.
  ChestFaction rewardFaction = ChestFaction::All;
  bool counted = false;
  int64_t time = 0;

  void Fields(Archive& a);
};

class ILiveEventsManager {
 public:
  virtual ~ILiveEventsManager() = default;

  /// The running and announced events, the first to end first.
  virtual const std::vector<Ref<LiveEvent>>& AllLiveEvents() const = 0;
  /// Also finds events that the list leaves out; empty for an unknown id.
  virtual Ref<LiveEvent> TryGetEventById(const std::string& eventId) const = 0;
  virtual void ReportEventActivity(const LiveEventActivityData& activity) = 0;
  virtual void ReportLiveEventPointsEarnedToAnalytics(const std::string& eventId, int32_t pointsEarned,
                                                      int32_t overallScore, const std::string& groupName) = 0;
};

}  // namespace velmora
