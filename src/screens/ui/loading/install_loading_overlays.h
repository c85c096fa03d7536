#pragma once

namespace velmora {

class Container;

// The plain and the progress overlay. Each is made on first use and survives every scene.
void InstallLoadingOverlays(Container& container);

}  // namespace velmora
