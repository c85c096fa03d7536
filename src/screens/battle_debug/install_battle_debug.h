#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The test bench's battle to try out, and the marks of a stored board on its hexes.
void RegisterBattleDebugViews(engine::ComponentRegistry& views);

}  // namespace velmora
