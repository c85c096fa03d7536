#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The developers' test bench and tools: `velmora --scene TestScene`.
void RegisterDeveloperViews(engine::ComponentRegistry& views);

}  // namespace velmora
