/*
 * Stores messages in a user's inbox and trims those that other players caused. Storing never trims
 * by itself, so a caller that wants the limit kept calls the trim after it has stored.
 */
#include "server/functions/inbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "game/arena/arena_message.h"
#include "game/backend/contract/server_contract.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/arguments.h"

namespace velmora::server {

namespace {

void Leave(TreeStore& tree, const std::string& userId, const std::string& key, Json record) {
  // Set last, so it overrides any collected flag that the record brought along.
  record[ServerContract::Records::DID_COLLECT] = false;
  tree.Set(UserRecords::Inbox(userId) / key, record);
}

bool IsFromAPlayer(const Json& message) {
  // Indexing a const object by an absent key is undefined, hence the check; a missing type becomes
  // null, which equals none of the numbers.
  const Json& type = message.contains(ArenaMessage::Keys::TYPE) ? message[ArenaMessage::Keys::TYPE] : Json();
  return type == static_cast<int32_t>(ArenaMessageType::Match) ||
         type == static_cast<int32_t>(ArenaMessageType::GuildInvite) ||
         type == static_cast<int32_t>(ArenaMessageType::GuildJoinRequest);
}

}  // namespace

void KeepTheNewestFromPlayers(TreeStore& tree, const std::string& userId) {
  const Json inbox = tree.Get(UserRecords::Inbox(userId));
  if (!inbox.is_object() || inbox.size() <= MOST_FROM_PLAYERS) return;
  std::vector<std::tuple<int64_t, std::string>> fromPlayers;
  for (const auto& [key, message] : inbox.items()) {
    // Absent rewards read as null, which counts as empty; a message with rewards stays, whatever
    // its type.
    if (!message.is_object() || !IsFromAPlayer(message) ||
        !message.value(ArenaMessage::Keys::REWARDS, Json()).empty()) {
      continue;
    }
    const Json& time = message.contains(ArenaMessage::Keys::TIME) ? message[ArenaMessage::Keys::TIME] : Json();
    // Without a whole-number time a message counts as the oldest and goes first.
    fromPlayers.emplace_back(time.is_number_integer() ? time.get<int64_t>() : 0, key);
  }
  if (fromPlayers.size() <= MOST_FROM_PLAYERS) return;
  std::ranges::sort(fromPlayers);
  // With 103 entries, ordered by time and then key, indexes 0 to 2 go.
  for (size_t i = 0; i + MOST_FROM_PLAYERS < fromPlayers.size(); ++i) {
    tree.Set(UserRecords::Inbox(userId) / std::get<1>(fromPlayers[i]), nullptr);
  }
}

void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message) {
  Leave(tree, userId, key, ToTree(message));
}

void LeaveInInbox(TreeStore& tree, const std::string& userId, const std::string& key, const ArenaMessage& message,
                  const Json& rewards) {
  Json record = ToTree(message);
  record[ArenaMessage::Keys::REWARDS] = rewards;
  Leave(tree, userId, key, std::move(record));
}

}  // namespace velmora::server
