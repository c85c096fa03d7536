#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The store's purchase sheet, for the whole game.
void InstallStoreSheet(Container& container);
// The controllers of the shop's screens, in a home-type scene.
void InstallShopScreens(Container& scene);
void RegisterShopViews(engine::ComponentRegistry& views);

}  // namespace velmora
