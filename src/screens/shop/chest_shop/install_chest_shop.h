#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The shop's chests panel, with its own view models in each home-type scene.
void InstallChestShop(Container& scene);
void RegisterChestShopViews(engine::ComponentRegistry& views);

}  // namespace velmora
