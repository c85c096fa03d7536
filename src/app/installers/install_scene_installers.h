#pragma once

namespace velmora {

class Container;

// Makes the scene installers available to the scenes' content.
void InstallSceneInstallers(Container& container);

}  // namespace velmora
