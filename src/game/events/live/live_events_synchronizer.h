#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class IPlayerActionsCountManager;
class ITimeProvider;
class LiveEvent;
struct LiveEventData;
struct PlayerData;

// The events in play.
struct ActiveLiveEvents {
  // Also those that are not yet announced, or need a guild.
  std::map<std::string, Ref<LiveEvent>> byId;
  // Those that the player is shown, the first to end first.
  std::vector<Ref<LiveEvent>> listed;
};

// Merges the events that the backend publishes into the save.
class ILiveEventsSynchronizer {
 public:
  virtual ~ILiveEventsSynchronizer() = default;

  // Returns the events that came into play. One that is in play already stays the same object, on its old record.
  virtual std::vector<Ref<LiveEvent>> Sync(const std::vector<Ref<LiveEventData>>& remoteLiveEvents, PlayerData& saved,
                                           ActiveLiveEvents& active, bool hasGuild) = 0;
};

class LiveEventsSynchronizer final : public ILiveEventsSynchronizer {
 public:
  std::vector<Ref<LiveEvent>> Sync(const std::vector<Ref<LiveEventData>>& remoteLiveEvents, PlayerData& saved,
                                   ActiveLiveEvents& active, bool hasGuild) override;

 private:
  void Purge(const std::vector<Ref<LiveEventData>>& remoteLiveEvents, PlayerData& saved, ActiveLiveEvents& active);
  std::vector<Ref<LiveEvent>> BuildNewEvents(PlayerData& saved, ActiveLiveEvents& active) const;
  void List(ActiveLiveEvents& active, bool hasGuild) const;

  Inject<IPlayerActionsCountManager> actionCounters;
  Inject<ITimeProvider> time;
};

}  // namespace velmora
