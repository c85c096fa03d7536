#pragma once

namespace velmora {

class Container;

// For the Home, Kingdom, Guild and Arena scenes: the handling of the run that led to them, with its screens.
void InstallExploreResultScreens(Container& container);

}  // namespace velmora
