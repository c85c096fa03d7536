#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The test bench's battle to try out. It puts the marks of a stored board on the hexes itself.
void RegisterBattleDebugViews(engine::ComponentRegistry& views);

}  // namespace velmora
