#pragma once

#include <functional>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class ArenaExtendedPlayer;

// The other players whose details a row of a list shows (a name, a guild, whether they are about), heard while the
// row is enabled: the row calls Follow as it is enabled and StopFollowing as it is disabled, and a row that is filled
// again for others hears them in place of those that it showed. `onUpdated` runs as the details of any of them
// change while they are followed, once for each change however often the player stands in the list.
class FollowedPlayers {
 public:
  explicit FollowedPlayers(std::function<void()> onUpdated) : onUpdated(std::move(onUpdated)) {}
  FollowedPlayers(const FollowedPlayers&) = delete;
  FollowedPlayers& operator=(const FollowedPlayers&) = delete;

  // The players that the row shows now, in place of those before.
  void Show(std::vector<Ref<ArenaExtendedPlayer>> shown);
  // One more that the row shows, heard at once while followed.
  void Add(Ref<ArenaExtendedPlayer> player);
  void Follow();
  void StopFollowing();
  bool IsFollowing() const { return isFollowing; }

 private:
  void Hear(ArenaExtendedPlayer& player);
  void Updated() { onUpdated(); }

  std::function<void()> onUpdated;
  std::vector<Ref<ArenaExtendedPlayer>> players;
  bool isFollowing = false;
  // Last, so that what it hears ends before the rest goes.
  LifetimeScope heard;
};

}  // namespace velmora
