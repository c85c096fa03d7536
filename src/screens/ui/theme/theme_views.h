/*
 * Declares the registration of the theme's views with a component registry.
 */
#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

void RegisterThemeViews(engine::ComponentRegistry& views);

}  // namespace velmora
