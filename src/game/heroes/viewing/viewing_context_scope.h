#pragma once

#include "game/heroes/viewing/i_player_viewing_context_manager.h"

namespace velmora {

// Keeps a viewing context pushed for as long as it lives, however its scope is left.
class ViewingContextScope {
 public:
  ViewingContextScope(IPlayerViewingContextManager* manager, PlayerViewingContextSource source,
                      PushMode pushMode = PushMode::Default)
      : manager(manager), source(source) {
    if (manager) manager->PushDefaultContextNoAllocs(source, pushMode);
  }
  ~ViewingContextScope() {
    if (manager) manager->PopContext(source);
  }
  ViewingContextScope(const ViewingContextScope&) = delete;
  ViewingContextScope& operator=(const ViewingContextScope&) = delete;

 private:
  IPlayerViewingContextManager* manager;
  PlayerViewingContextSource source;
};

}  // namespace velmora
