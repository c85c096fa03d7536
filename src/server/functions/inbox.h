#pragma once

#include <cstddef>
#include <string>

#include "platform/cloud/json.h"

namespace velmora {
struct ArenaMessage;
}

namespace velmora::server {

class TreeStore;

// Leaves the message in the user's inbox under its key, not yet collected.
void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message);
// Drops the oldest of what other players' acts left in the user's inbox (matches against them, invitations to a
// guild, requests to join theirs) past the newest `MOST_FROM_PLAYERS`. The game keeps what it has collected in its
// own save; what the server pays is never dropped.
inline constexpr size_t MOST_FROM_PLAYERS = 100;
void KeepTheNewestFromPlayers(TreeStore& tree, const std::string& userId);
// The same, with the rewards it pays: they wait with it until the player collects them.
void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message,
                  const Json& rewards);

}  // namespace velmora::server
