#pragma once

namespace velmora {

class Container;

// The figures, the sprite tables and the small widgets that all screens use. The engine must be installed.
void InstallCommonWidgets(Container& container);

}  // namespace velmora
