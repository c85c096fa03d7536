#pragma once

#include "engine/view.h"

namespace velmora {

// What stands on the map (trees, structures, people) is drawn in one order, in which what stands lower on the screen
// comes in front.
inline constexpr int32_t STANDING_ORDER = 3;

void StandAmongTheTrees(SceneObject& object);

}  // namespace velmora
