#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct LiveEventData;
struct SideQuestProgress;

// The player's own state in a live event.
struct LiveEventProgress {
  std::string eventId;
  int32_t overallScore = 0;
  bool isNew = false;
  bool hasSeenAnnouncement = false;
  // One for each reward tier.
  std::vector<Ref<SideQuestProgress>> progresses;

  LiveEventProgress() = default;
  explicit LiveEventProgress(const LiveEventData& data);

  void Fields(Archive& a);
};

}  // namespace velmora
