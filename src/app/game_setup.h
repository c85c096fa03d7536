#pragma once

namespace velmora {

class Container;

// Fills the project container with the whole game: engine, rules, server, session and screens, starting nothing. The
// window, the driver and the tests all begin here.
void InstallApplication(Container& container);
// Starts the services and loads the splash, from which the start-up runs.
void StartGame(Container& container);

}  // namespace velmora
