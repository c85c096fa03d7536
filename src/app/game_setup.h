#pragma once

namespace velmora {

class Container;

// Fills the project container with the whole game, starting nothing. The window and the driver both begin here.
void InstallGame(Container& container);
// Loads the first scene.
void StartGame(Container& container);

}  // namespace velmora
