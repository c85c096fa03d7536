#pragma once

#include <string>

#include "core/text/enum.h"

namespace velmora {

class Archive;

VELMORA_ENUM(UnlockableType, Uninitialized = 0, Mine = 1, Expedition = 2, Campaign = 3, Battlegrounds = 4, Loot = 5,
             Chest = 6);

// A feature of an episode map that the player has unlocked.
struct UnlockableProgressData {
  UnlockableType unlockableType = UnlockableType::Uninitialized;
  std::string unlockableId;

  void Fields(Archive& a);
};

}  // namespace velmora
