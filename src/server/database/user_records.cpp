/*
 * Builds the places of a user's data and reads single values there. The functions that give a path
 * touch no storage, but a user id that is no valid key rejects the request as the path is built.
 * Those that take the tree fall back to a plain answer when nothing fitting is stored.
 */
#include "server/database/user_records.h"

#include <nlohmann/json.hpp>

#include "game/backend/contract/server_contract.h"
#include "server/database/tree_store.h"

namespace velmora::server::UserRecords {

namespace {

// The step of a place below the players' records, where the contract keeps what is not a player.
constexpr std::string_view BelowUsers(std::string_view place) {
  // The one added skips the slash: below "users", the place "users/x" is cut at 6 and gives "x".
  return place.substr(std::string_view(ServerContract::Paths::USERS).size() + 1);
}

}  // namespace

bool IsUserKey(const std::string& key) {
  // Both places are siblings of the players' records, so a user id equal to either would otherwise
  // pass for a player.
  return key != BelowUsers(ServerContract::Paths::USERS_PREFS) &&
         key != BelowUsers(ServerContract::Paths::USERS_EXTENDED);
}

TreePath Record(const std::string& userId) { return TreePath(ServerContract::Paths::USERS) / userId; }
TreePath ExtendedRecord(const std::string& userId) { return TreePath(ServerContract::Paths::USERS_EXTENDED) / userId; }
TreePath GuildMembership(const std::string& userId) { return Record(userId) / ArenaPlayer::Keys::GUILD; }
TreePath GlobalStatuses(const std::string& userId) { return Record(userId) / ArenaPlayer::Keys::GLOBAL_STATUSES; }
TreePath Inbox(const std::string& userId) { return TreePath(ServerContract::Paths::MESSAGES) / userId; }

// The key is checked first, since the tree may well hold data at the places that are no players.
bool Exists(const TreeStore& tree, const std::string& userId) { return IsUserKey(userId) && tree.Has(Record(userId)); }

UserTypes TypeOfUser(const TreeStore& tree, const std::string& userId) {
  const Json type = tree.Get(Record(userId) / ArenaPlayer::Keys::PROFILE / ArenaPlayerProfileInfo::Keys::USER_TYPE);
  // A missing value reads as null, which is no integer, so an unknown user counts as Regular.
  return type.is_number_integer() ? static_cast<UserTypes>(type.get<int32_t>()) : UserTypes::Regular;
}

std::string GuildOf(const TreeStore& tree, const std::string& userId) {
  const Json id = tree.Get(GuildMembership(userId) / ArenaPlayer::GuildInfo::Keys::GUILD_ID);
  return id.is_string() ? id.get<std::string>() : "";
}

}  // namespace velmora::server::UserRecords
