#pragma once

#include <map>
#include <utility>

#include "core/ownership/ref.h"
#include "game/events/info/live_event_info.h"

namespace velmora {

// Tells an event's popup how points are earned.
class ILiveEventInfoProvider {
 public:
  virtual ~ILiveEventInfoProvider() = default;

  virtual int32_t GetAmountOfInfoPanels(const LiveEvent& liveEvent) const = 0;
  // When it cannot, the popup fills the panels from the event's rates.
  virtual bool CanGetInfoFromProvider(const LiveEvent& liveEvent) const = 0;
  virtual LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) = 0;
};

class LiveEventInfoProvider final : public ILiveEventInfoProvider {
 public:
  // Takes every `ILiveEventInfo` of the container.
  LiveEventInfoProvider();

  int32_t GetAmountOfInfoPanels(const LiveEvent& liveEvent) const override;
  bool CanGetInfoFromProvider(const LiveEvent& liveEvent) const override { return InfoFor(liveEvent) != nullptr; }
  LiveEventInfoPanel GetInfoByIndex(const LiveEvent& liveEvent, int32_t index) override;

 private:
  const ILiveEventInfo* InfoFor(const LiveEvent& liveEvent) const;

  std::map<Quests, Ref<ILiveEventInfo>> questIdToEventInfo;
  std::map<std::pair<int32_t, int32_t>, LiveEventInfoPanel> questAndIndexToStringCache;
};

}  // namespace velmora
