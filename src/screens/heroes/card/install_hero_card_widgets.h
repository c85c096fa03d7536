#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The widgets of the hero card that other screens show too.
void RegisterHeroCardWidgets(engine::ComponentRegistry& views);

}  // namespace velmora
