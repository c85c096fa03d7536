/*
 * Pushes a context on construction and pops it on destruction. The shorter constructors fill in
 * the manager or the context and delegate to the first, so the push happens in one place.
 */
#include "game/heroes/viewing/scoped_viewing_context.h"

#include "game/heroes/viewing/player_viewing_context_manager.h"

namespace velmora {

ScopedViewingContext::ScopedViewingContext(IPlayerViewingContextManager& manager, const PlayerViewingContext& context,
                                           PlayerViewingContextSource source, PushMode pushMode)
    : manager(&manager),
      source(source),
      pushMode(pushMode),
      wasPushed(manager.PushContext(context, source, pushMode)) {}

ScopedViewingContext::ScopedViewingContext(const PlayerViewingContext& context, PlayerViewingContextSource source,
                                           PushMode pushMode)
    : ScopedViewingContext(PlayerViewingContextManager::LocateInstance(), context, source, pushMode) {}

ScopedViewingContext::ScopedViewingContext(PlayerViewingContextSource source, PushMode pushMode)
    : ScopedViewingContext(PlayerViewingContext::DEFAULT, source, pushMode) {}

ScopedViewingContext::~ScopedViewingContext() {
  // After a refused push, popping could remove an older entry of the same source. Only a scope
  // that pushed with Lock asks for the unlock.
  if (wasPushed && manager) manager->PopContext(source, pushMode == PushMode::Lock);
}

}  // namespace velmora
