#include "server/database/access_rules.h"

#include <nlohmann/json.hpp>

#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/arguments.h"

namespace velmora::server::AccessRules {
namespace {

// An owner or a guild is named by the last key of the rule's pattern.
enum class Readers { Nobody, Everybody, Owner, GuildMembers };

struct ReadRule {
  std::string_view pattern;
  Readers readers;
};

// The first rule whose pattern holds the path decides.
constexpr ReadRule READ_RULES[] = {
    {"users/prefs/*", Readers::Owner},
    {"users/prefs", Readers::Nobody},
    {"users", Readers::Everybody},
    {"userLinks", Readers::Everybody},
    {"messages/*", Readers::Owner},
    {"events/activities/*/*", Readers::Owner},
    {"leaderboards", Readers::Everybody},
    {"leagues/users/*", Readers::Owner},
    {"leagues/data", Readers::Everybody},
    {"leagues/cycles", Readers::Everybody},
    {"maps", Readers::Everybody},
    {"matches", Readers::Everybody},
    {"guilds/base", Readers::Everybody},
    {"guilds/extended", Readers::Everybody},
    {"guilds/campaigns/*", Readers::GuildMembers},
    {"chats/guilds/*", Readers::GuildMembers},
    {"chats/global", Readers::Everybody},
    {"chats/cycles", Readers::Everybody},
};

bool MayRead(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  for (const auto& [pattern, readers] : READ_RULES) {
    if (!path.IsWithin(pattern)) continue;
    const std::string& named = path.Keys()[std::ranges::count(pattern, '/')];
    if (readers == Readers::GuildMembers) return named == UserRecords::GuildOf(tree, userId);
    return readers == Readers::Everybody || (readers == Readers::Owner && named == userId);
  }
  return false;
}

bool IsPrivateKeyOfAnother(const std::string& userId, const TreePath& path) {
  if (!path.IsWithin("users/*/*")) return false;
  const std::string& owner = path.Keys()[1];
  return owner != userId && std::ranges::count(UserRecords::PRIVATE_KEYS, path.Keys()[2]) > 0;
}

void HidePrivateKeys(Json& record) {
  if (!record.is_object()) return;
  for (const char* key : UserRecords::PRIVATE_KEYS) record.erase(key);
}

Json VisibleUsers(const std::string& userId, Json users) {
  Json visible;
  for (const auto& [id, record] : users.items()) {
    if (!UserRecords::IsUserKey(id)) continue;
    if (id != userId) HidePrivateKeys(record);
    visible[id] = std::move(record);
  }
  return visible;
}

Json OwnLinks(const std::string& userId, const Json& links) {
  Json own;
  for (const auto& [key, link] : links.items()) {
    if (link.value("user1", "") == userId || link.value("user2", "") == userId) own[key] = link;
  }
  return own;
}

void CheckRead(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  // Links are only ever read as a list, which is cut down to the reader's own.
  if (!MayRead(userId, tree, path) || IsPrivateKeyOfAnother(userId, path) || path.IsWithin("userLinks/*")) DenyAccess();
}

}  // namespace

Json ReadAs(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  CheckRead(userId, tree, path);
  Json value = tree.Get(path);
  if (path.Matches("users")) return VisibleUsers(userId, std::move(value));
  if (path.Matches("userLinks")) return OwnLinks(userId, value);
  if (path.Matches("users/*") && path.Keys()[1] != userId) HidePrivateKeys(value);
  return value;
}

std::string ReaderOf(const std::string& userId, const TreeStore& tree, const TreePath& path) {
  CheckRead(userId, tree, path);
  // What `ReadAs` cuts down by its reader: the list of users and of links, and a record's private keys.
  const bool isOwnRecord = path.IsWithin("users/*") && path.Keys()[1] == userId;
  return isOwnRecord || path.Matches("users") || path.Matches("userLinks") ? userId : "";
}

void CheckSet(const std::string& userId, const TreePath& path, const Json& value) {
  if (!path.Matches("users/prefs/*/*") || path.Keys()[2] != userId) DenyAccess();
  if (!value.is_boolean() && !value.is_null()) Arguments::Reject("value");
}

}  // namespace velmora::server::AccessRules
