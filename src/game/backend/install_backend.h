#pragma once

namespace velmora {

class Container;

// Binds the cloud client and the game's backend client, which starts with the container. It is offline unless an
// `ICloudEndpoint` is bound too.
void InstallBackend(Container& container);

}  // namespace velmora
