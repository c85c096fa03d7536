#pragma once

namespace velmora {

class Container;

// Fills the project container with the engine and the screens, starting nothing. The window and the driver both begin
// here.
void InstallApplication(Container& container);
// Loads the first scene.
void StartGame(Container& container);

}  // namespace velmora
