#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The views of what the party meets on a stage's map.
void RegisterEncounterViews(engine::ComponentRegistry& views);
// Those views, and the services they offer the rules.
void InstallEncounterViews(Container& container);

}  // namespace velmora
