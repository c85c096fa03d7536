#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The treasury's cells, its alerts' answers and the chests' opening, in a home-type scene.
void InstallTreasury(Container& scene);
void RegisterTreasuryViews(engine::ComponentRegistry& views);

}  // namespace velmora
