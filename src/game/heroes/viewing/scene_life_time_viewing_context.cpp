/*
 * Ties one pushed context to a scene. Initialize pushes it and remembers the source, and Dispose
 * pops it at once or waits for the scene's unload event.
 */
#include "game/heroes/viewing/scene_life_time_viewing_context.h"

#include <utility>

#include "game/session/i_scene_navigation_service.h"

namespace velmora {

void SceneLifeTimeViewingContext::Initialize(std::string sceneName, PlayerViewingContextSource source,
                                             const PlayerViewingContext& context) {
  heldSceneName = std::move(sceneName);
  // A refused push leaves nothing to pop later.
  if (contextManager->PushContext(context, source)) heldSource = source;
}

void SceneLifeTimeViewingContext::Dispose() {
  // Clearing the source first makes a second Dispose do nothing.
  const auto source = std::exchange(heldSource, std::nullopt);
  if (!source) return;
  if (!navigation->IsSceneLoaded(heldSceneName)) {
    contextManager->PopContext(*source);
    return;
  }
  // The scene's container goes first, so the subscription keeps this object until the scene has followed.
  navigation->OnSceneUnloaded.Add(this, [self = RefTo(this), source](const std::string& sceneName) {
    if (sceneName != self->heldSceneName) return;
    self->contextManager->PopContext(*source);
    // Unsubscribing comes last, as the subscription holds a reference to this object.
    self->navigation->OnSceneUnloaded.RemoveAll(self.Get());
  });
}

}  // namespace velmora
