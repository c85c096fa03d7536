#include "server/database/database_service.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/ownership/scope_guard.h"
#include "game/backend/contract/server_contract.h"
#include "platform/cloud/transport/protocol.h"
#include "server/accounts/account_service.h"
#include "server/database/access_rules.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/requests/arguments.h"
#include "server/requests/failures.h"
#include "server/requests/ledger.h"
#include "server/store/store.h"

namespace velmora::server {
DatabaseService::DatabaseService(TreeStore& tree, const AccountService& accounts, Ledger& ledger,
                                 Operations& operations)
    : tree(tree), accounts(accounts), ledger(ledger) {
  using enum Audience;
  operations[CloudOps::DB_GET] = {SignedIn, [this](const Request& r) {
                                    PaceRead(r);
                                    return Json{{"value", Evaluate(ReadQuery(r))}};
                                  }};
  operations[CloudOps::DB_SET] = {SignedIn, std::bind_front(&DatabaseService::Set, this)};
  operations[CloudOps::DB_PUSH] = {SignedIn, std::bind_front(&DatabaseService::Push, this)};
  operations[CloudOps::DB_LISTEN] = {SignedIn, std::bind_front(&DatabaseService::Listen, this)};
  operations[CloudOps::DB_UNLISTEN] = {Anybody, std::bind_front(&DatabaseService::Unlisten, this)};
}

DatabaseService::~DatabaseService() {
  for (const auto& [id, listener] : listeners) {
    ledger.ReleaseListener(listener.query.caller.userId, listener.isApart, listener.alike);
  }
}

void DatabaseService::AcceptAppends(std::string pattern, AppendHandler handler) {
  appendHandlers[std::move(pattern)] = std::move(handler);
}

void DatabaseService::Group::Add(Entry entry, size_t Listener::* slot) {
  entry->second.*slot = entries.size();
  entries.push_back(entry);
}

void DatabaseService::Group::Remove(size_t at, size_t Listener::* slot) {
  // The last one takes the place of the one that goes.
  entries[at] = entries.back();
  entries[at]->second.*slot = at;
  entries.pop_back();
}

void DatabaseService::Announce(const std::vector<TreePath>& changes, bool tell) {
  ++announcements;
  affected.clear();
  for (const TreePath& change : changes) CollectAffected(change);
  // In the order of their ids, as each connection numbers its own.
  std::ranges::sort(affected, {}, [](Entry entry) { return entry->first; });
  SharedTexts shared;
  std::vector<Entry> ended;
  for (const Entry entry : affected) {
    if (!Refresh(entry->first, entry->second, shared, tell)) ended.push_back(entry);
  }
  for (const Entry entry : ended) Remove(entry);
}

void DatabaseService::Take(const Group& group) {
  for (const Entry entry : group.entries) {
    if (std::exchange(entry->second.foundBy, announcements) != announcements) affected.push_back(entry);
  }
}

void DatabaseService::TakeWithin(const Place& place) {
  for (const auto& [key, inner] : place.within) {
    Take(inner->listeners);
    TakeWithin(*inner);
  }
}

void DatabaseService::CollectAffected(const TreePath& change) {
  const std::vector<std::string>& keys = change.Keys();
  // The listeners at the change or above it,
  const Place* place = &root;
  Take(place->listeners);
  for (const std::string& key : keys) {
    const auto inner = place->within.find(key);
    place = inner == place->within.end() ? nullptr : inner->second.get();
    if (!place) break;
    Take(place->listeners);
  }
  // those within it,
  if (place) TakeWithin(*place);
  // and those of a user whose guild it may have changed.
  if (keys.empty() || keys[0] != ServerContract::Paths::USERS) return;
  if (keys.size() == 1) {
    for (const auto& [user, group] : byUser) Take(group);
  } else if (keys.size() == 2 || keys[2] == ArenaPlayer::Keys::GUILD) {
    if (const auto found = byUser.find(keys[1]); found != byUser.end()) Take(found->second);
  }
}

void DatabaseService::Add(const ListenerId& id, Listener listener) {
  const Entry entry = listeners.emplace(id, std::move(listener)).first;
  Listener& added = entry->second;
  Place* place = &root;
  for (const std::string& key : added.query.path.Keys()) {
    auto inner = place->within.find(key);
    if (inner == place->within.end()) {
      auto made = std::make_unique<Place>();
      made->above = place;
      made->key = key;
      inner = place->within.emplace(key, std::move(made)).first;
    }
    place = inner->second.get();
  }
  added.place = place;
  place->listeners.Add(entry, &Listener::placeSlot);
  byUser[added.query.caller.userId].Add(entry, &Listener::userSlot);
}

void DatabaseService::Remove(Entry entry) {
  Listener& listener = entry->second;
  Place* place = listener.place;
  place->listeners.Remove(listener.placeSlot, &Listener::placeSlot);
  // A place that nobody listens to at or within goes.
  while (place->above && place->listeners.entries.empty() && place->within.empty()) {
    Place* above = place->above;
    above->within.erase(above->within.find(place->key));
    place = above;
  }
  const auto user = byUser.find(listener.query.caller.userId);
  user->second.Remove(listener.userSlot, &Listener::userSlot);
  if (user->second.entries.empty()) byUser.erase(user);
  ledger.ReleaseListener(listener.query.caller.userId, listener.isApart, listener.alike);
  listeners.erase(entry);
}

void DatabaseService::RemoveListenersOf(const Client& client) {
  auto entry = listeners.lower_bound({&client, std::numeric_limits<int64_t>::min()});
  while (entry != listeners.end() && entry->first.first == &client) Remove(entry++);
}

DatabaseService::Query DatabaseService::ReadQuery(const Request& request) {
  // A query is a few short values, a name's start or a time; a longer one would be kept by its listener and compared
  // with every record at every change.
  const Json& wire = request.args.Value("query");
  if (!wire.is_null() && ToJsonText(wire).size() > Arguments::MAX_TEXT_BYTES) RejectRequest("The query is too long.");
  const Expected<QueryFilter> filter = QueryFilter::FromWire(wire);
  if (!filter) RejectRequest(filter.Error());
  return {request.caller, TreePath(request.args.Text("path")), *filter};
}

DatabaseService::ListenerId DatabaseService::ReadListenerId(const Request& request) {
  return {&request.client, request.args.Integer("listener", 1)};
}

// The filter sees only what the user may see, so a query cannot probe a hidden key. A read only tells what stands,
// and waits for no place that another is writing.
Json DatabaseService::Evaluate(const Query& query) const {
  const UnlockedReads reads(tree.Backing());
  return query.filter.Apply(AccessRules::ReadAs(query.caller.userId, tree, query.path));
}

const DatabaseService::SharedText& DatabaseService::Evaluated(const Listener& listener, SharedTexts& shared) const {
  const Query& query = listener.query;
  const std::string reader = AccessRules::ReaderOf(query.caller.userId, tree, query.path);
  auto seen = shared.find(std::pair{listener.place, std::string_view(reader)});
  if (seen == shared.end()) seen = shared.emplace(std::pair{listener.place, reader}, std::vector<SharedText>()).first;
  const auto found = std::ranges::find(seen->second, query.filter, &SharedText::filter);
  if (found != seen->second.end()) return *found;
  SharedText& text = seen->second.emplace_back();
  text.filter = query.filter;
  text.value = std::make_shared<const std::string>(ToJsonText(Evaluate(query)));
  // Written once, for each listener to put its number before.
  text.event = R"(,"value":)" + *text.value + "}";
  return text;
}

Json DatabaseService::Set(const Request& request) {
  if (!writesOf.Take(request.caller.userId, request.now)) RefuseTooFast();
  const TreePath path(request.args.Text("path"));
  const Json& value = request.args.Value("value");
  AccessRules::CheckSet(request.caller.userId, path, value);
  // A preference is a switch of the settings: a short name, and only so many of them.
  if (path.Keys().back().size() > MAX_PREFERENCE_NAME_BYTES) Arguments::Reject("path");
  if (!value.is_null() && !tree.Has(path) &&
      tree.Get(TreePath(ServerContract::Paths::USERS_PREFS) / request.caller.userId).size() >= MAX_PREFERENCES) {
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

// A game that holds its server inside is the only one on it, and reads at its own pace.
void DatabaseService::PaceRead(const Request& request) {
  if (!request.client.from.empty() && !readsOf.Take(request.caller.userId, request.now)) RefuseTooFast();
}

Json DatabaseService::Listen(const Request& request) {
  PaceRead(request);
  const ListenerId id = ReadListenerId(request);
  const Query query = ReadQuery(request);
  if (const auto former = listeners.find(id); former != listeners.end()) Remove(former);
  const bool isApart = !query.filter.IsEmpty() || query.path.Matches(ServerContract::Paths::USERS) ||
                       query.path.Matches(ServerContract::Paths::USER_LINKS);
  // Listeners of one place and query hear the same: a thousand of them would each be sent every change of a large
  // place, the board of every player or a busy chat, a thousand times over.
  std::string alike = query.path.Text() + '\n' + ToJsonText(query.filter.ToWire());
  // Taken at once, so that the workers of one server that each add one at the same moment cannot pass the bound.
  switch (ledger.HoldListener(query.caller.userId, isApart, alike,
                              {.most = MAX_LISTENERS_PER_ACCOUNT,
                               .mostApart = MAX_LISTENERS_APART_PER_ACCOUNT,
                               .mostAlike = MAX_LISTENERS_ALIKE_PER_ACCOUNT})) {
    case Ledger::Listening::TooMany:
      RejectRequest("There are too many listeners.");
    case Ledger::Listening::TooManyApart:
      RejectRequest("There are too many listeners with a query of their own.");
    case Ledger::Listening::TooManyAlike:
      RejectRequest("There are too many listeners of that place.");
    case Ledger::Listening::Held:
      break;
  }
  // Given back should the listener not be added after all, as when its place may not be read.
  ScopeGuard giveBack([&] { ledger.ReleaseListener(query.caller.userId, isApart, alike); });
  const Json value = Evaluate(query);
  Add(id, {.query = query,
           .lastValue = std::make_shared<const std::string>(ToJsonText(value)),
           .isApart = isApart,
           .alike = std::move(alike)});
  giveBack.Dismiss();
  return {{"value", value}};
}

Json DatabaseService::Unlisten(const Request& request) {
  if (const auto found = listeners.find(ReadListenerId(request)); found != listeners.end()) Remove(found);
  return Json::object();
}

bool DatabaseService::Refresh(const ListenerId& id, Listener& listener, SharedTexts& shared, bool tell) const {
  const auto& [client, number] = id;
  try {
    // Taken before the session is looked at, so that a sign-out that another server commits meanwhile is looked at
    // again.
    const int64_t signOuts = accounts.SignOuts();
    if (listener.openAfterSignOuts != signOuts) {
      if (!accounts.IsSessionOpen(listener.query.caller.sessionId)) return false;
      listener.openAfterSignOuts = signOuts;
    }
    const SharedText& text = Evaluated(listener, shared);
    if (tell && text.value != listener.lastValue && *text.value != *listener.lastValue) {
      // The value's text as it stands, rather than the tree written out again.
      std::string message = R"({"listener":)" + std::to_string(number);
      message += text.event;
      if (message.size() > MAX_CLOUD_MESSAGE_BYTES) RejectRequest("The answer is too large.");
      client->deliver(std::move(message));
    }
    // Listeners that heard the same keep one text of it.
    listener.lastValue = text.value;
    return true;
  } catch (const std::exception& failure) {
    if (!tell) return true;
    client->deliver(ToJsonText({{"listener", number}, {"error", DescribeFailure(failure)}}));
    return false;
  }
}

}  // namespace velmora::server
