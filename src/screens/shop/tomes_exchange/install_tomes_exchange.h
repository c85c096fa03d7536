#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The exchange of tomes, which a get-more dialog of a tome opens, in a home-type scene.
void InstallTomesExchange(Container& scene);
void RegisterTomesExchangeViews(engine::ComponentRegistry& views);

}  // namespace velmora
