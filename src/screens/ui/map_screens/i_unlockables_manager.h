#pragma once

#include <string>

#include "game/save/quests/unlockable_progress_data.h"

namespace velmora {

// What the unlocked list says and what a tap on an unlocked feature opens, in a home-type scene: the episode map's
// mines and camps, and the kingdom's buildings that stand for them.
class IUnlockablesManager {
 public:
  virtual ~IUnlockablesManager() = default;
  virtual void InitNewUnlockable(UnlockableType unlockableType, const std::string& unlockableId) = 0;
  virtual void HandleClick(UnlockableType unlockableType, const std::string& unlockableId) = 0;
  virtual bool IsLocked(const std::string& unlockableId) = 0;
};

}  // namespace velmora
