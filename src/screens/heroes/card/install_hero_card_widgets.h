#pragma once

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}

// The hero card's controller and the services behind its training bar, in the project's container.
void InstallHeroCard(Container& container);
// The hero card and its widgets, which other screens show too.
void RegisterHeroCardWidgets(engine::ComponentRegistry& views);

}  // namespace velmora
