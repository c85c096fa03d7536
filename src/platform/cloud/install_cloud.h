#pragma once

namespace velmora {

class Container;

// Binds the cloud client over a `LocalTransport`, which connects to the `ICloudEndpoint` that is bound when the
// container starts. Without one the game is offline.
void InstallCloud(Container& container);

}  // namespace velmora
