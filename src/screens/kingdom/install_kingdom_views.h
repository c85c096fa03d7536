#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The project's part: the buildings' pictures by level.
void InstallKingdomProject(Container& project);
// The Kingdom scene's buildings and their view models.
void InstallKingdomStructures(Container& scene);
void RegisterKingdomViews(engine::ComponentRegistry& views);

}  // namespace velmora
