/*
 * Declares the stack-based context manager, whose state is the entries and the source holding the
 * lock. Pushing and popping change both, while the current context is just the last entry.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ownership/tracked.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"

namespace velmora {

// Misuse is reported once per kind and leaves the stack usable.
class PlayerViewingContextManager final : public IPlayerViewingContextManager, public Tracked {
 public:
  static IPlayerViewingContextManager& LocateInstance();

  const PlayerViewingContext& CurrentContext() const override;
  // Locked means that a source is recorded, so there is no separate flag to keep in step.
  bool IsLocked() const override { return lockingSource.has_value(); }
  bool PushContext(const PlayerViewingContext& context, PlayerViewingContextSource source,
                   PushMode pushMode = PushMode::Default) override;
  void PopContext(PlayerViewingContextSource source, bool shouldUnlock = false) override;
  void PrintStackToLog() const override;

 private:
  struct PlayerViewingContextStackEntry {
    PlayerViewingContext context;
    PlayerViewingContextSource source;
  };

  // Releases the lock only for the source that took it.
  void Unlock(PlayerViewingContextSource source);

  // Bottom first.
  std::vector<PlayerViewingContextStackEntry> contextStack;
  // Empty while unlocked.
  std::optional<PlayerViewingContextSource> lockingSource;
};

}  // namespace velmora
