/*
 * Decides which places of the tree a user may read or set directly, and trims what they get. Reads
 * pass CheckRead first, which combines the rule table with the denials for private keys and single
 * links; ReadAs then fetches the value and cuts it down. ReaderOf makes the same check and tells
 * whether that cut depends on the reader, which DatabaseService uses to share one text among
 * listeners, so the two functions must change together.
 */
#include "server/database/access_rules.h"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/backend/contract/server_contract.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/arguments.h"

namespace velmora::server::AccessRules {
namespace {

// An owner or a guild is named by the last key of the rule's pattern.
enum class Readers { Nobody, Everybody, Owner, GuildMembers };

struct ReadRule {
  std::string pattern;
  Readers readers;
};

namespace Paths = ServerContract::Paths;

// The place with `anyKeys` keys below it, each of them any one.
std::string Below(std::string_view place, int anyKeys = 0) {
  std::string pattern(place);
  for (int i = 0; i < anyKeys; ++i) pattern += "/*";
  return pattern;
}

// The first rule whose pattern holds the path decides.
const std::vector<ReadRule>& ReadRules() {
  // A narrower pattern must stand before a wider one that holds the same paths: with the two rows
  // for preferences swapped, owners would be denied their own. A path above a pattern is not held
  // by it, so the list over an Owner row needs a row of its own to be readable.
  static const std::vector<ReadRule> rules = {
      {Below(Paths::USERS_PREFS, 1), Readers::Owner},
      {Below(Paths::USERS_PREFS), Readers::Nobody},
      {Below(Paths::USERS), Readers::Everybody},
      {Below(Paths::USER_LINKS), Readers::Everybody},
      {Below(Paths::MESSAGES, 1), Readers::Owner},
      {Below(Paths::EVENTS_ACTIVITIES, 2), Readers::Owner},
      {Below(Paths::LEADERBOARDS), Readers::Everybody},
      {Below(Paths::LEAGUES_USERS, 1), Readers::Owner},
      {Below(Paths::LEAGUES_DATA), Readers::Everybody},
      {Below(Paths::LEAGUES_CYCLES), Readers::Everybody},
      {Below(Paths::MAPS), Readers::Everybody},
      {Below(Paths::MATCHES), Readers::Everybody},
      {Below(Paths::GUILDS_BASE), Readers::Everybody},
      {Below(Paths::GUILDS_EXTENDED), Readers::Everybody},
      {Below(Paths::GUILDS_CAMPAIGNS, 1), Readers::GuildMembers},
      {Below(Paths::CHATS_GUILDS, 1), Readers::GuildMembers},
      {Below(Paths::CHATS_GLOBAL), Readers::Everybody},
      {Below(Paths::CHATS_CYCLES), Readers::Everybody},
  };
  return rules;
}

// A player's record and its keys, and a link, below their lists.
const std::string USER_RECORD = Below(Paths::USERS, 1);
// Key 1 of such a path is the user's id and key 2 the record's key, which the lookups by index
// below rely on.
const std::string USER_RECORD_KEY = Below(Paths::USERS, 2);
const std::string LINK = Below(Paths::USER_LINKS, 1);
const std::string OWN_PREFERENCE = Below(Paths::USERS_PREFS, 2);

bool MayRead(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  for (const auto& [pattern, readers] : ReadRules()) {
    if (!path.IsWithin(pattern)) continue;
    const std::string& named = path.Keys()[std::ranges::count(pattern, '/')];
    if (readers == Readers::GuildMembers) return named == UserRecords::GuildOf(tree, userId);
    return readers == Readers::Everybody || (readers == Readers::Owner && named == userId);
  }
  return false;
}

// The rules open user records to everybody, so this is what denies a direct read of another's
// private key, or of anything below it.
bool IsPrivateKeyOfAnother(const std::string& userId, const TreePath& path) {
  if (!path.IsWithin(USER_RECORD_KEY)) return false;
  const std::string& owner = path.Keys()[1];
  return owner != userId && std::ranges::count(UserRecords::PRIVATE_KEYS, path.Keys()[2]) > 0;
}

void HidePrivateKeys(Json& record) {
  // Erasing a key from a value that is no object, such as null, would throw.
  if (!record.is_object()) return;
  for (const char* key : UserRecords::PRIVATE_KEYS) record.erase(key);
}

// Takes the list by value so that records can be moved out of it. The result stays null when no
// user is left to show.
Json VisibleUsers(const std::string& userId, Json users) {
  Json visible;
  for (const auto& [id, record] : users.items()) {
    if (!UserRecords::IsUserKey(id)) continue;
    if (id != userId) HidePrivateKeys(record);
    visible[id] = std::move(record);
  }
  return visible;
}

// A link is kept when either of its two user fields names the reader.
Json OwnLinks(const std::string& userId, const Json& links) {
  Json own;
  for (const auto& [key, link] : links.items()) {
    if (link.value(ArenaUserLinks::Keys::USER1, "") == userId ||
        link.value(ArenaUserLinks::Keys::USER2, "") == userId) {
      own[key] = link;
    }
  }
  return own;
}

void CheckRead(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  // Links are only ever read as a list, which is cut down to the reader's own.
  if (!MayRead(userId, tree, path) || IsPrivateKeyOfAnother(userId, path) || path.IsWithin(LINK)) DenyAccess();
}

}  // namespace

Json ReadAs(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  // Must come before the read, as the steps below only trim whole lists and records and deny
  // nothing.
  CheckRead(userId, tree, path);
  Json value = tree.Get(path);
  if (path.Matches(Paths::USERS)) return VisibleUsers(userId, std::move(value));
  if (path.Matches(Paths::USER_LINKS)) return OwnLinks(userId, value);
  if (path.Matches(USER_RECORD) && path.Keys()[1] != userId) HidePrivateKeys(value);
  return value;
}

std::string ReaderOf(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  // DatabaseService calls this before it looks for a shared text, so a listener who has since left
  // the guild is caught here even when that text is already made.
  CheckRead(userId, tree, path);
  // What `ReadAs` cuts down by its reader: the list of users and of links, and a record's private keys.
  const bool isOwnRecord = path.IsWithin(USER_RECORD) && path.Keys()[1] == userId;
  // Someone else's record looks the same to all but its owner, so those readers share the empty
  // name. A new cut in ReadAs that depends on the reader must be added here, or one user's view
  // would be sent to others.
  return isOwnRecord || path.Matches(Paths::USERS) || path.Matches(Paths::USER_LINKS) ? userId : "";
}

void CheckSet(const std::string& userId, const TreePath& path, const Json& value) {
  // Matches wants the exact depth, so neither the whole set of preferences nor anything below one
  // can be written. It also comes first so that key 2, the owner's id, is there to compare.
  if (!path.Matches(OWN_PREFERENCE) || path.Keys()[2] != userId) DenyAccess();
  // Null is let through besides true and false; DatabaseService::Set does not hold it to the limit
  // on the number of preferences.
  if (!value.is_boolean() && !value.is_null()) Arguments::Reject("value");
}

}  // namespace velmora::server::AccessRules
