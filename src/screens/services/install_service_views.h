#pragma once

namespace velmora {

class Container;

// After the platform and the engine.
void InstallServiceViews(Container& container);

}  // namespace velmora
