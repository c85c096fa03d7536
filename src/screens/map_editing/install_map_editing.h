#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The map editor: `velmora --scene MapEditor`.
void RegisterMapEditingViews(engine::ComponentRegistry& views);

}  // namespace velmora
