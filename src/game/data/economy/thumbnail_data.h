#pragma once

#include <string>

#include "core/ownership/ref.h"

namespace velmora {

struct PlayerReward;

// What a reward's thumbnail shows.
struct ThumbnailData {
  Ref<PlayerReward> reward;
  std::string descriptionText;
  bool isComplete = false;
  bool isLocked = false;
};

}  // namespace velmora
