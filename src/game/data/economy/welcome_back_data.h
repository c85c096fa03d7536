#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

// The inbox gift for a player who returns after a long absence.
struct WelcomeBackData {
  int32_t thresholdInDays = 14;  // since the last save
  int32_t oncePerDays = 90;
  std::string welcomeBackMessageKey = "welcome-back";
  std::string welcomeBackDisplayText = "Welcome back!";
  std::string welcomeBackMessage =
      "My lord,\nThe heroes have been wishing for your return ever since you left!\n\nThe king has ordered me to "
      "deliver you this handsome package. We trust you to make good use of these precious resources.";
  std::vector<Ref<PlayerReward>> welcomeBackRewards;

  void Fields(Archive& a);
};

}  // namespace velmora
