#pragma once

#include "core/ownership/event.h"
#include "core/ownership/ref.h"

namespace velmora {

class Player;
struct ArenaMessage;

// The local player's inbox.
class PlayerMessagesManager : public Tracked {
 public:
  explicit PlayerMessagesManager(Player& player);

  // False when the message is refused, as one whose key the inbox already holds is.
  bool AddMessageToCache(const Ref<ArenaMessage>& message, bool increaseActionCounter);

  Event<> onMessageListUpdated;
};

}  // namespace velmora
