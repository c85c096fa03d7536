#pragma once

#include <cstdint>

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(BackpackTabs, Orbs = 0, Artifacts = 1);

// The backpack, which the inventory's button opens over the screen that holds it: the army screen finds it so.
class IBackpack {
 public:
  virtual ~IBackpack() = default;
  // Over the screen, on the tab it was left on.
  virtual void ShowBackpack() = 0;
  // Switches that tab on, which reloads the backpack on it; the backpack is shown first.
  virtual void ShowTab(BackpackTabs tab) = 0;
};

}  // namespace velmora
