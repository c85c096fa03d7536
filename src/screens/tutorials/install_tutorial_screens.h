#pragma once

namespace velmora {

class Container;

// The tags' registry for the whole game, and the tutorials' views.
void InstallTutorialScreens(Container& container);

}  // namespace velmora
