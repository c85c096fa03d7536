#pragma once

namespace velmora {

class Container;

// The return from a stage in a home-type scene: the router, the episode-stage and campaign handlers and the stage's
// rewards, made when the scene starts. The scene binds an `IExploreResultScreens`.
void InstallExploreResultHandling(Container& container);

}  // namespace velmora
