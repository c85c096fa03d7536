#include "server/database/database_service.h"

#include <nlohmann/json.hpp>

#include "server/accounts/account_service.h"
#include "server/database/access_rules.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/failures.h"

namespace velmora::server {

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
  if (changes.empty()) return;
  for (auto entry = listeners.begin(); entry != listeners.end();) {
    const Query& query = entry->second.query;
    // What a user may read also depends on their guild.
    const TreePath membership = UserRecords::Record(query.caller.userId) / "guild";
    const bool isAffected = std::ranges::any_of(
        changes, [&](const TreePath& change) { return change.Overlaps(query.path) || change.Overlaps(membership); });
    entry = !isAffected || Refresh(entry->first, entry->second) ? std::next(entry) : listeners.erase(entry);
  }
}

void DatabaseService::RemoveListenersOf(const Client& client) {
  std::erase_if(listeners, [&](const auto& entry) { return entry.first.first == &client; });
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
  listeners.erase(id);
  const size_t held =
      std::ranges::count_if(listeners, [&](const auto& entry) { return entry.first.first == id.first; });
  if (held >= MAX_LISTENERS_PER_CLIENT) RejectRequest("There are too many listeners.");
  const Json value = Evaluate(query);
  listeners[id] = {query, ToJsonText(value)};
  return {{"value", value}};
}

Json DatabaseService::Unlisten(const Request& request) {
  listeners.erase(ReadListenerId(request));
  return Json::object();
}

bool DatabaseService::Refresh(const ListenerId& id, Listener& listener) const {
  const auto& [client, number] = id;
  try {
    if (!accounts.IsSessionOpen(listener.query.caller.sessionId)) return false;
    const Json value = Evaluate(listener.query);
    if (std::exchange(listener.lastValue, ToJsonText(value)) != listener.lastValue) {
      client->deliver(ToMessage({{"listener", number}, {"value", value}}));
    }
    return true;
  } catch (const std::exception& failure) {
    client->deliver(ToJsonText({{"listener", number}, {"error", DescribeFailure(failure)}}));
    return false;
  }
}

}  // namespace velmora::server
