#pragma once

#include "core/ownership/ref.h"

namespace velmora {

struct ArenaMessage;

// Shows a message of the inbox without waiting for the player to open it.
class IMessagePopups {
 public:
  virtual ~IMessagePopups() = default;

  // The popup appears when the game next works through its notifications.
  virtual void QueueMessagePopup(Ref<ArenaMessage> message) = 0;
};

}  // namespace velmora
