#pragma once

#include "game/heroes/viewing/player_viewing_context.h"
#include "game/heroes/viewing/player_viewing_context_source.h"

namespace velmora {

// Lock refuses further pushes until the same source pops with unlock; only PushIgnoringLock gets past it.
enum class PushMode { Default, Lock, PushIgnoringLock };

// The application's one stack of viewing contexts. Every hero follows its top.
class IPlayerViewingContextManager {
 public:
  using PushMode = velmora::PushMode;

  virtual ~IPlayerViewingContextManager() = default;

  // Valid until the next push or pop.
  virtual const PlayerViewingContext& CurrentContext() const = 0;
  virtual bool IsLocked() const = 0;
  // False when the lock refused the push.
  virtual bool PushContext(const PlayerViewingContext& context, PlayerViewingContextSource source,
                           PushMode pushMode = PushMode::Default) = 0;
  // Removes the topmost entry of that source, wherever it lies.
  virtual void PopContext(PlayerViewingContextSource source, bool shouldUnlock = false) = 0;
  virtual void PrintStackToLog() const = 0;

  bool PushDefaultContextNoAllocs(PlayerViewingContextSource source, PushMode pushMode = PushMode::Default) {
    return PushContext(PlayerViewingContext::DEFAULT, source, pushMode);
  }
};

}  // namespace velmora
