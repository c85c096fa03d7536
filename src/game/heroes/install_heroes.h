#pragma once

#include <string>
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/heroes/viewing/player_viewing_context_source.h"

namespace velmora {

class Container;

void InstallHeroes(Container& container);
// For a scene's container: the timer that revives the campaigns' heroes.
void InstallHealthReviveTimer(Container& sceneContainer);
// For a scene's container: the scene's viewing context, pushed before its other services start and popped when the
// scene is unloaded.
void InstallSceneViewingContext(Container& sceneContainer, std::string sceneName, PlayerViewingContextSource source,
                                ContextHealthBehaviour healthBehaviour);

}  // namespace velmora
