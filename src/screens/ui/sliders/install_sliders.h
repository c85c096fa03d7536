#pragma once

namespace velmora {

class Container;

// Bars that count, the bar with a countdown, and the rows of reward tiles.
void InstallSliders(Container& container);

}  // namespace velmora
