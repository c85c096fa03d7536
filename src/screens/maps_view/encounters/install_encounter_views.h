#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The views of what the party meets on a stage's map.
void RegisterEncounterViews(engine::ComponentRegistry& views);

}  // namespace velmora
