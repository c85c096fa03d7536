#pragma once

#include <string>
#include "game/heroes/viewing/player_viewing_context_source.h"

namespace velmora {

class Container;

void InstallHeroes(Container& container);
// For a scene's container: the timer that revives the campaigns' heroes.
void InstallHealthReviveTimer(Container& sceneContainer);
// For a home-type scene's container: its heroes are shown whole for as long as the scene is loaded.
void InstallSceneViewingContext(Container& sceneContainer, std::string sceneName, PlayerViewingContextSource source);

}  // namespace velmora
