#include "server/functions/inbox.h"

#include <nlohmann/json.hpp>

#include "game/arena/arena_message.h"
#include "game/backend/contract/server_contract.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/arguments.h"

namespace velmora::server {

namespace {

void Leave(TreeStore& tree, const std::string& userId, const std::string& key, Json record) {
  record[ServerContract::Records::DID_COLLECT] = false;
  tree.Set(UserRecords::Inbox(userId) / key, record);
}

}  // namespace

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
