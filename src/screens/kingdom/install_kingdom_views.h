#pragma once

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}

// The project's part: the buildings' pictures by level.
void InstallKingdomProject(Container& project);
// The Kingdom scene's buildings and their view models.
void InstallKingdomStructures(Container& scene);
void RegisterKingdomViews(engine::ComponentRegistry& views);

}  // namespace velmora
