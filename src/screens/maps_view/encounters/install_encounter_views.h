#pragma once

namespace velmora {

class Container;

namespace engine {
class ComponentRegistry;
}

// The views of what the party meets on a stage's map.
void RegisterEncounterViews(engine::ComponentRegistry& views);
// Those views, and the services they offer the rules.
void InstallEncounterViews(Container& container);

}  // namespace velmora
