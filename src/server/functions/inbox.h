#pragma once

#include <string>

#include "platform/cloud/json.h"

namespace velmora {
struct ArenaMessage;
}

namespace velmora::server {

class TreeStore;

// Leaves the message in the user's inbox under its key, not yet collected.
void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message);
// The same, with the rewards it pays: they wait with it until the player collects them.
void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message,
                  const Json& rewards);

}  // namespace velmora::server
