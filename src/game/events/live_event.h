#pragma once

#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class SideQuest;
struct LiveEventData;
struct LiveEventProgress;

/// A published event in play, with one side quest for each personal reward tier.
class LiveEvent : public Tracked {
 public:
  bool IsLive() const;
  /// Announced, but not yet started.
  bool IsPromotion() const;
  bool IsGuildEvent() const;
  bool IsPersonalEvent() const;

  Ref<LiveEventData> data;
  Ref<LiveEventProgress> progress;  ///< The saved record itself.
  std::vector<Ref<SideQuest>> quests;

  Event<> onEventProgressChanged;
};

}  // namespace velmora
