#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {

class Archive;

// The treasury's chests, in slot order.
struct UnlockableChestsData {
  std::vector<Ref<UnlockableChest>> unlockableChests;

  void Fields(Archive& a);
};

}  // namespace velmora
