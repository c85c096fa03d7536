#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The summon list, the summon screen, its reveal and its statistics, in a home-type scene.
void InstallSummons(Container& scene);
void RegisterSummonViews(engine::ComponentRegistry& views);

}  // namespace velmora
