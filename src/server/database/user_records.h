#pragma once

#include <string>

#include "game/arena/arena_player.h"
#include "server/database/tree_path.h"

namespace velmora::server {

class TreeStore;

// Where a user's data lies in the database.
namespace UserRecords {

// The keys of a record that only its owner is given, which the game sends under the same keys.
inline constexpr const char* PRIVATE_KEYS[] = {ArenaPlayer::Keys::PUSH_TOKEN, ArenaPlayer::Keys::FACEBOOK_ID,
                                               ArenaPlayer::Keys::APPSFLYER_ID};

// False for the children of "users" that are no users.
bool IsUserKey(const std::string& key);
TreePath Record(const std::string& userId);
TreePath ExtendedRecord(const std::string& userId);
TreePath Inbox(const std::string& userId);
// The user's place in a guild, an `ArenaPlayer::GuildInfo`, within the user's record.
TreePath GuildMembership(const std::string& userId);
// The global statuses that the user stands with, within the user's record.
TreePath GlobalStatuses(const std::string& userId);

bool Exists(const TreeStore& tree, const std::string& userId);
UserTypes TypeOfUser(const TreeStore& tree, const std::string& userId);
// Empty for a user who is in no guild.
std::string GuildOf(const TreeStore& tree, const std::string& userId);

}  // namespace UserRecords
}  // namespace velmora::server
