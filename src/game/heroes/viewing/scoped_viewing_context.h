#pragma once

#include "core/ownership/weak.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"

namespace velmora {

// Holds a viewing context for as long as it lives, and releases the lock if it took one.
class [[nodiscard]] ScopedViewingContext {
 public:
  ScopedViewingContext(IPlayerViewingContextManager& manager, const PlayerViewingContext& context,
                       PlayerViewingContextSource source, PushMode pushMode = PushMode::Default);
  // These two use the project's manager; the second pushes the default context.
  ScopedViewingContext(const PlayerViewingContext& context, PlayerViewingContextSource source,
                       PushMode pushMode = PushMode::Default);
  explicit ScopedViewingContext(PlayerViewingContextSource source, PushMode pushMode = PushMode::Default);
  ~ScopedViewingContext();

  ScopedViewingContext(const ScopedViewingContext&) = delete;
  ScopedViewingContext& operator=(const ScopedViewingContext&) = delete;

 private:
  Weak<IPlayerViewingContextManager> manager;
  PlayerViewingContextSource source;
  PushMode pushMode;
  bool wasPushed;
};

}  // namespace velmora
