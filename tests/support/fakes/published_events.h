#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "game/backend/gateway/error_data.h"
#include "game/events/i_live_events_manager.h"

namespace velmora {

// The events that the backend has published, running or not, as the list holds them: nothing is fetched or reported.
class PublishedEvents : public ILiveEventsManager {
 public:
  explicit PublishedEvents(std::vector<Ref<LiveEvent>> events) : events(std::move(events)) {}
  Task<> Refresh() override { co_return; }
  Task<BackendResult<int32_t>> GetPlayerRank(const LiveEvent&) override { co_return 0; }
  bool HasNewLiveEvents() const override { return false; }
  void OnNewEventSeen() override {}
  const std::vector<Ref<LiveEvent>>& AllLiveEvents() const override { return events; }
  Ref<LiveEvent> TryGetEventById(const std::string&) const override { return {}; }
  void ReportEventActivity(const LiveEventActivityData&) override {}
  void ReportLiveEventPointsEarnedToAnalytics(const std::string&, int32_t, int32_t, const std::string&) override {}

 private:
  std::vector<Ref<LiveEvent>> events;
};

}  // namespace velmora
