#pragma once

namespace velmora {

class Container;

// The setting that names a server over the network, as ws://HOST:PORT.
inline constexpr char SERVER_SETTING[] = "server";

// Binds the cloud client. With the setting `SERVER_SETTING` it speaks to that server over the network; without it, over
// a `LocalTransport` to the `ICloudEndpoint` that is bound when the container starts. Without either the game is
// offline.
void InstallCloud(Container& container);

}  // namespace velmora
