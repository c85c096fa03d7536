#pragma once

namespace velmora {

class Container;

// The local player's owner, its loading and its saving. They need an `ISessionScreens` and an `IResourcesLoader`.
void InstallSession(Container& container);

}  // namespace velmora
