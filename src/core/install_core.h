#pragma once

namespace velmora {

class Container;

// Makes this the current runtime's project container and binds the core services. A clock that is bound already stays.
void InstallCore(Container& container);

}  // namespace velmora
