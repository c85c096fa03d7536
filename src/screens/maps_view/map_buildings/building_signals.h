#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class Mine;

// On the scene's bus, once a mine has gone up a level.
struct MineUpgradedSignal {
  Ref<Mine> mine;
};

}  // namespace velmora
