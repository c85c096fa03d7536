#pragma once

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}  // namespace engine

// The treasury's cells, its alerts' answers and the chests' opening, in a home-type scene.
void InstallTreasury(Container& scene);
void RegisterTreasuryViews(engine::ComponentRegistry& views);

}  // namespace velmora
