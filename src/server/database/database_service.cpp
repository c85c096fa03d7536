#include "server/database/database_service.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/text/format.h"
#include "server/accounts/account_service.h"
#include "server/database/access_rules.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/failures.h"

namespace velmora::server {
namespace {

// Before every listener's id, where the listeners under a key begin.
constexpr std::pair<const Client*, int64_t> FIRST_ID{nullptr, std::numeric_limits<int64_t>::min()};

}  // namespace

DatabaseService::DatabaseService(TreeStore& tree, const AccountService& accounts, Operations& operations)
    : tree(tree), accounts(accounts) {
  using enum Audience;
  operations[CloudOps::DB_GET] = {SignedIn,
                                  [this](const Request& r) { return Json{{"value", Evaluate(ReadQuery(r))}}; }};
  operations[CloudOps::DB_SET] = {SignedIn, std::bind_front(&DatabaseService::Set, this)};
  operations[CloudOps::DB_PUSH] = {SignedIn, std::bind_front(&DatabaseService::Push, this)};
  operations[CloudOps::DB_LISTEN] = {SignedIn, std::bind_front(&DatabaseService::Listen, this)};
  operations[CloudOps::DB_UNLISTEN] = {Anybody, std::bind_front(&DatabaseService::Unlisten, this)};
}

void DatabaseService::AcceptAppends(std::string pattern, AppendHandler handler) {
  appendHandlers[std::move(pattern)] = std::move(handler);
}

void DatabaseService::Announce(const std::vector<TreePath>& changes) {
  std::set<ListenerId> affected;
  for (const TreePath& change : changes) CollectAffected(change, affected);
  SharedTexts shared;
  for (const ListenerId& id : affected) {
    const auto entry = listeners.find(id);
    if (entry != listeners.end() && !Refresh(entry->first, entry->second, shared)) Remove(entry);
  }
}

void DatabaseService::CollectAffected(const TreePath& change, std::set<ListenerId>& affected) const {
  // The listeners under one key of an index.
  const auto take = [&](const Index& index, std::string_view key) {
    const auto first = index.lower_bound(std::pair{key, FIRST_ID});
    for (auto entry = first; entry != index.end() && entry->first == key; ++entry) affected.insert(entry->second);
  };
  // Those at the change or above it,
  std::string above;
  for (size_t depth = 0; depth <= change.Depth(); ++depth) {
    if (depth > 0) above += (depth > 1 ? "/" : "") + change.Keys()[depth - 1];
    take(byPath, above);
  }
  // those within it,
  if (change.Depth() == 0) {
    for (const auto& [id, listener] : listeners) affected.insert(id);
    return;
  }
  const std::string within = change.Text() + "/";
  for (auto entry = byPath.lower_bound(std::pair{std::string_view(within), FIRST_ID});
       entry != byPath.end() && entry->first.starts_with(within); ++entry) {
    affected.insert(entry->second);
  }
  // and those of a user whose guild it may have changed.
  const std::vector<std::string>& keys = change.Keys();
  if (keys[0] != "users") return;
  if (keys.size() == 1) {
    for (const auto& [id, listener] : listeners) affected.insert(id);
  } else if (keys.size() == 2 || keys[2] == "guild") {
    take(byUser, keys[1]);
  }
}

void DatabaseService::Add(const ListenerId& id, Listener listener) {
  byPath.emplace(listener.query.path.Text(), id);
  byUser.emplace(listener.query.caller.userId, id);
  listeners.emplace(id, std::move(listener));
}

void DatabaseService::Remove(std::map<ListenerId, Listener>::iterator entry) {
  const auto& [id, listener] = *entry;
  byPath.erase(byPath.find(std::pair{std::string_view(listener.query.path.Text()), id}));
  byUser.erase(byUser.find(std::pair{std::string_view(listener.query.caller.userId), id}));
  listeners.erase(entry);
}

void DatabaseService::RemoveListenersOf(const Client& client) {
  auto entry = listeners.lower_bound({&client, std::numeric_limits<int64_t>::min()});
  while (entry != listeners.end() && entry->first.first == &client) Remove(entry++);
}

DatabaseService::Query DatabaseService::ReadQuery(const Request& request) {
  const Expected<QueryFilter> filter = QueryFilter::FromWire(request.args.Value("query"));
  if (!filter) RejectRequest(filter.Error());
  return {request.caller, TreePath(request.args.Text("path")), *filter};
}

DatabaseService::ListenerId DatabaseService::ReadListenerId(const Request& request) {
  return {&request.client, request.args.Integer("listener", 1)};
}

// The filter sees only what the user may see, so a query cannot probe a hidden key.
Json DatabaseService::Evaluate(const Query& query) const {
  return query.filter.Apply(AccessRules::ReadAs(query.caller.userId, tree, query.path));
}

const std::string& DatabaseService::EvaluatedText(const Query& query, SharedTexts& shared) const {
  std::string place = query.path.Text() + '\n' + AccessRules::ReaderOf(query.caller.userId, tree, query.path);
  auto& seen = shared[std::move(place)];
  const auto found = std::ranges::find(seen, query.filter, &std::pair<QueryFilter, std::string>::first);
  if (found != seen.end()) return found->second;
  return seen.emplace_back(query.filter, ToJsonText(Evaluate(query))).second;
}

Json DatabaseService::Set(const Request& request) {
  const TreePath path(request.args.Text("path"));
  const Json& value = request.args.Value("value");
  AccessRules::CheckSet(request.caller.userId, path, value);
  // A preference is a switch of the settings: a short name, and only so many of them.
  if (path.Keys().back().size() > MAX_PREFERENCE_NAME_BYTES) Arguments::Reject("path");
  if (!value.is_null() && !tree.Has(path) &&
      tree.Get(TreePath("users/prefs") / request.caller.userId).size() >= MAX_PREFERENCES) {
    Arguments::Reject("path");
  }
  tree.Set(path, value);
  return Json::object();
}

Json DatabaseService::Push(const Request& request) {
  const TreePath list(request.args.Text("path"));
  for (const auto& [pattern, handler] : appendHandlers) {
    if (list.Matches(pattern) && list.Keys().back() == request.caller.userId) {
      return {{"key", tree.Push(list, handler(request, list))}};
    }
  }
  DenyAccess();
}

Json DatabaseService::Listen(const Request& request) {
  const ListenerId id = ReadListenerId(request);
  const Query query = ReadQuery(request);
  if (const auto former = listeners.find(id); former != listeners.end()) Remove(former);
  const auto held = std::distance(listeners.lower_bound({id.first, std::numeric_limits<int64_t>::min()}),
                                  listeners.lower_bound({id.first, std::numeric_limits<int64_t>::max()}));
  if (static_cast<size_t>(held) >= MAX_LISTENERS_PER_CLIENT) RejectRequest("There are too many listeners.");
  const Json value = Evaluate(query);
  Add(id, {query, ToJsonText(value)});
  return {{"value", value}};
}

Json DatabaseService::Unlisten(const Request& request) {
  if (const auto found = listeners.find(ReadListenerId(request)); found != listeners.end()) Remove(found);
  return Json::object();
}

bool DatabaseService::Refresh(const ListenerId& id, Listener& listener, SharedTexts& shared) const {
  const auto& [client, number] = id;
  try {
    if (listener.openAfterSignOuts != accounts.SignOuts()) {
      if (!accounts.IsSessionOpen(listener.query.caller.sessionId)) return false;
      listener.openAfterSignOuts = accounts.SignOuts();
    }
    const std::string& value = EvaluatedText(listener.query, shared);
    if (value != listener.lastValue) {
      // The value's text as it stands, rather than the tree written out again.
      std::string message = Format(R"({{"listener":{0},"value":{1}}})", number, value);
      if (message.size() > MAX_CLOUD_MESSAGE_BYTES) RejectRequest("The answer is too large.");
      listener.lastValue = value;
      client->deliver(std::move(message));
    }
    return true;
  } catch (const std::exception& failure) {
    client->deliver(ToJsonText({{"listener", number}, {"error", DescribeFailure(failure)}}));
    return false;
  }
}

}  // namespace velmora::server
