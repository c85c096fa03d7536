#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The victory overlay, reward cells and panels, and the overlays of items found.
void RegisterRewardViews(engine::ComponentRegistry& views);

}  // namespace velmora
