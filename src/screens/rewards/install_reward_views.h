#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The victory overlay, reward cells and panels, and the overlays of items found.
void RegisterRewardViews(engine::ComponentRegistry& views);

}  // namespace velmora
