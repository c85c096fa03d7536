#pragma once

namespace velmora {

class Container;

// Scene navigation and what UI controllers need. It needs the common widgets and the loading overlays.
void InstallNavigation(Container& container);

}  // namespace velmora
