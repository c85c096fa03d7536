#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/backend/gateway/error_data.h"
#include "game/data/enums/chest_faction.h"

namespace velmora {

class Archive;
class LiveEvent;

// What the backend is told when the player earns points in a ranked event.
struct LiveEventActivityData {
  int32_t questId = 0;
  std::string eventId;
  std::string groupId;
  int32_t amount = 0;
  std::string origin;
  int32_t scoreToAdd = 0;
  int32_t rarity = 0;  // The exchange-rate index.
  ChestFaction rewardFaction = ChestFaction::All;
  bool counted = false;
  int64_t time = 0;

  void Fields(Archive& a);
};

class ILiveEventsManager {
 public:
  static constexpr int32_t DAYS_TO_KEEP_LIVE_EVENTS = 30;

  virtual ~ILiveEventsManager() = default;

  // Fetches the published events unless that was done lately, and announces the list. Passes run one after another.
  virtual Task<> Refresh() = 0;
  // 0 for an event that is not running or not ranked.
  virtual Task<BackendResult<int32_t>> GetPlayerRank(const LiveEvent& liveEvent) = 0;
  // Whether a running event has yet to be opened.
  virtual bool HasNewLiveEvents() const = 0;
  // Call it after flagging an event as seen.
  virtual void OnNewEventSeen() = 0;

  // The running and announced events, the first to end first.
  virtual const std::vector<Ref<LiveEvent>>& AllLiveEvents() const = 0;
  // Also finds events that the list leaves out; empty for an unknown id.
  virtual Ref<LiveEvent> TryGetEventById(const std::string& eventId) const = 0;
  virtual void ReportEventActivity(const LiveEventActivityData& activity) = 0;
  virtual void ReportLiveEventPointsEarnedToAnalytics(const std::string& eventId, int32_t pointsEarned,
                                                      int32_t overallScore, const std::string& groupName) = 0;

  // Both carry `AllLiveEvents`.
  Event<const std::vector<Ref<LiveEvent>>&> OnEventsRefreshed;
  Event<const std::vector<Ref<LiveEvent>>&> OnAllNewEventsSeen;
};

}  // namespace velmora
