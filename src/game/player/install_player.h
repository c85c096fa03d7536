#pragma once

namespace velmora {

class Container;

// Binds the project's player services. They need the local player provider and the energy configuration.
void InstallPlayer(Container& container);

}  // namespace velmora
