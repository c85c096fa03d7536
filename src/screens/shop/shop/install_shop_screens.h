#pragma once

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}

// The store's purchase sheet, for the whole game.
void InstallStoreSheet(Container& container);
void RegisterShopViews(engine::ComponentRegistry& views);

}  // namespace velmora
