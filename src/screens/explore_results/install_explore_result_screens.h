#pragma once

namespace velmora {

class Container;

// For the Home, Kingdom and Guild scenes: the handling of the run that led to them, with its screens.
void InstallExploreResultScreens(Container& container);

}  // namespace velmora
