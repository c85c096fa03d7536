#pragma once

#include <string>
#include <vector>

#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_events_manager.h"
#include "platform/cloud/json.h"
#include "support/online_test.h"

namespace velmora {

// An online game to which the server publishes ranked summoning events. The gate to the events opens once the game is
// online, so that the events are fetched only when a test publishes them.
class PublishedEventsTest : public OnlineTest {
 protected:
  struct Gate : ILiveEventUnlockCondition {
    bool IsUnlocked() const override { return isOpen; }

    bool isOpen = false;
  };

  void SetUp() override;

  ILiveEventsManager& Events() { return Get<ILiveEventsManager>(); }
  // A ranked summoning event with milestones at 10 and 100 points, running for a day; `changes` are laid over it.
  Json Published(const std::string& id, const Json& changes = Json::object()) const;
  // Publishing lets a quarter of an hour pass, after the times were set.
  void Publish(const std::vector<Json>& events);
  // A summon of the champion, which the summoning events count.
  void EarnPoints();

  static constexpr int32_t CHAMPION = 5;
  static constexpr int64_t PUBLISHING_DELAY = 15 * 60;
  Gate& gate = Replace<ILiveEventUnlockCondition, Gate>();
};

}  // namespace velmora
