#pragma once

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}

// The store's purchase sheet, for the whole game.
void InstallStoreSheet(Container& container);
// The controllers of the shop's screens, in a home-type scene.
void InstallShopScreens(Container& scene);
void RegisterShopViews(engine::ComponentRegistry& views);

}  // namespace velmora
