#pragma once

namespace velmora {

class Container;

// The components of the splash, init and intro scenes.
void InstallStartupScreens(Container& container);

}  // namespace velmora
