#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The map editor: `velmora --scene MapEditor`.
void RegisterMapEditingViews(engine::ComponentRegistry& views);

}  // namespace velmora
