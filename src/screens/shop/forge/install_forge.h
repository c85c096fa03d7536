#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The forge's restocking clock, in a scene that has the forge but not the episode map's HUD.
void InstallForge(Container& scene);
// The forge's popup and its anvils.
void RegisterForgeViews(engine::ComponentRegistry& views);

}  // namespace velmora
