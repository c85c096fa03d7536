#pragma once

namespace velmora {

class Container;

// Opens the server on its file in the data folder, which must have been chosen, and binds it as `ICloudEndpoint`.
// Where it cannot be opened that is logged, and the game is offline. A game that plays on a server over the network
// opens none.
void InstallServer(Container& container);

}  // namespace velmora
