#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The developers' test bench and tools: `velmora --scene TestScene`.
void RegisterDeveloperViews(engine::ComponentRegistry& views);

}  // namespace velmora
