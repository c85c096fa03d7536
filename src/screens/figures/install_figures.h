#pragma once

namespace velmora {

class Container;

// The catalog, the builder, the composed pictures and the figures' components. The engine must be installed.
void InstallFigures(Container& container);

}  // namespace velmora
