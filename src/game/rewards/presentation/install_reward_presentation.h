#pragma once

namespace velmora {

class Container;

// The project-wide place where each scene's victory presentation registers.
void InstallRewardPresentation(Container& container);

}  // namespace velmora
