#pragma once

namespace velmora {

class Container;

// Scene navigation, the scene messages and what UI controllers need. It stands on the common widgets, the screen stack
// and the loading overlays.
void InstallNavigation(Container& container);

}  // namespace velmora
