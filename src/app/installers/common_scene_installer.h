#pragma once

#include <string>

#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/heroes/viewing/scene_life_time_viewing_context.h"

namespace velmora {

class Container;
namespace engine {
class Scene;
}

// The bindings that the home, kingdom, guild and arena scenes share. Bindings of features that are not in the game
// yet are added by those features, here.
namespace CommonSceneInstaller {

void InstallCommonBindings(Container& container, engine::Scene& scene, std::string sceneName,
                           PlayerViewingContextSource source, ContextHealthBehaviour contextHealthBehaviour);

}  // namespace CommonSceneInstaller

namespace ViewingContextBinder {

// The scene's heroes are shown under its own viewing context for as long as it is loaded.
void Bind(Container& container, std::string sceneName, PlayerViewingContextSource source,
          ContextHealthBehaviour contextHealthBehaviour);

}  // namespace ViewingContextBinder

}  // namespace velmora
