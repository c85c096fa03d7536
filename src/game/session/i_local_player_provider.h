#pragma once

#include <functional>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class Player;

// The way to the player whose save this device holds.
class ILocalPlayerProvider {
 public:
  virtual ~ILocalPlayerProvider() = default;

  // Empty until the game has loaded. Ask each time: the answer changes when the player is replaced.
  virtual Ref<Player> LocalPlayer() const = 0;
  // Runs the callback now when the game is ready, otherwise once, when it becomes ready.
  virtual void RunWhenLocalPlayerReady(std::function<void(Player&)> onReady) = 0;
  virtual Task<Ref<Player>> LocalPlayerAsync() = 0;

  // Raised with the new player when one takes the place of an earlier one (new game, cloud restore), but not for the
  // first. Whoever keeps or subscribes to anything of the local player starts afresh here.
  Event<Player&> onLocalPlayerReplaced;
};

// The local player for code outside injection; empty while there is none.
Ref<Player> FindLocalPlayer();

}  // namespace velmora
