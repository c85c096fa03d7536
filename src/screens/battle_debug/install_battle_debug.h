#pragma once

namespace velmora {

namespace engine {
class ComponentRegistry;
}

// The test bench's battle to try out. It puts the marks of a stored board on the hexes itself.
void RegisterBattleDebugViews(engine::ComponentRegistry& views);

}  // namespace velmora
