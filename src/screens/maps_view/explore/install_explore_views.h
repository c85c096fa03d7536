#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

void RegisterExploreViews(engine::ComponentRegistry& views);

}  // namespace velmora
