#pragma once

namespace velmora {

class Container;

// Story progress, unlocks, the castle and the seasons. The seasons also need an `ISeasonBackendServices`.
void InstallProgress(Container& container);

}  // namespace velmora
