/*
 * Carries reads, writes and listeners over `CloudChannel`, and turns the whole values that the
 * server sends into the events a listener asked for. A listener is stored under a fresh number
 * before the server is asked to watch its query. The reply and later events both pass through
 * `Deliver`, which compares the new value with the last one. When the session changes, listeners
 * are attached again under new numbers but keep their last value, so they hear only what differs.
 */
#include "platform/cloud/database/cloud_database.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/async/frame_loop.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {
namespace {

Json QueryArgs(const DatabaseQuery& query) {
  Json args = {{"path", query.Path()}};
  if (!query.Filter().IsEmpty()) args["query"] = query.Filter().ToWire();
  return args;
}

// Compares by key alone, so a child whose value changed but whose key stayed is not in the result.
std::vector<DataSnapshot> ChildrenMissingFrom(const DataSnapshot& other, const DataSnapshot& node) {
  std::vector<DataSnapshot> children = node.Children();
  std::erase_if(children, [&](const DataSnapshot& child) { return other.HasChild(child.Key()); });
  return children;
}

// What a listener of that kind is told when `now` follows `last`.
std::vector<DataSnapshot> Changes(DatabaseEventKind kind, const std::optional<DataSnapshot>& last,
                                  const DataSnapshot& now) {
  // Before the first delivery the earlier state is null, so all children count as added and none
  // as removed. Later, from {a, b} to {b, c}, `ChildAdded` tells of c, and `ChildRemoved` tells of
  // a with its old value.
  const DataSnapshot before = last.value_or(DataSnapshot(now.Reference(), Json()));
  if (kind == DatabaseEventKind::ChildAdded) return ChildrenMissingFrom(before, now);
  if (kind == DatabaseEventKind::ChildRemoved) return ChildrenMissingFrom(now, before);
  // Testing `last` itself lets the first value through even when it is null.
  if (last && last->Value() == now.Value()) return {};
  return {now};
}

Task<std::string> NewKeyOf(Task<Json> request) { co_return (co_await request).at("key").get<std::string>(); }

}  // namespace

struct CloudDatabase::Listener {
  ListenerKey key;
  // Tested before each call of `handler`, which holds only a bare pointer to the owner.
  Weak<const Tracked> owner;
  Handler handler;
  std::optional<DataSnapshot> last;
};

void CloudDatabase::Initialize() {
  channel->onEvent.Add(this, &CloudDatabase::OnEvent);
  channel->onSessionChanged.Add(this, &CloudDatabase::AttachAllAgain);
}

Task<DataSnapshot> CloudDatabase::Get(DatabaseQuery query) {
  Json result = co_await channel->Request(CloudOps::DB_GET, QueryArgs(query));
  co_return DataSnapshot(query, result["value"]);
}

Task<> CloudDatabase::Set(DatabaseQuery place, const Json& value) {
  return channel->Request(CloudOps::DB_SET, {{"path", place.Path()}, {"value", value}});
}

Task<std::string> CloudDatabase::Push(DatabaseQuery parent, const Json& value) {
  // The request is composed before this call returns, so the caller need not keep `value` alive
  // while the task runs.
  return NewKeyOf(channel->Request(CloudOps::DB_PUSH, {{"path", parent.Path()}, {"value", value}}));
}

void CloudDatabase::AddListener(ListenerKey key, const Tracked& owner, Handler handler) {
  // Has to come before `key` is moved from. The replacement starts without a last value, so it is
  // told the full state again.
  RemoveListener(key);
  Attach(std::make_shared<Listener>(Listener{std::move(key), &owner, std::move(handler), std::nullopt}));
}

void CloudDatabase::RemoveListener(const ListenerKey& key) {
  const auto found = std::ranges::find_if(listeners, [&](const auto& entry) { return entry.second->key == key; });
  if (found != listeners.end()) Detach(found->first);
}

std::shared_ptr<CloudDatabase::Listener> CloudDatabase::Detach(int64_t id) {
  const auto node = listeners.extract(id);
  // The number is unknown when the listener was already removed, cancelled or given a new number;
  // the server is then not told again.
  if (!node) return nullptr;
  channel->Notify(CloudOps::DB_UNLISTEN, {{"listener", id}});
  return node.mapped();
}

// Each attempt has a number of its own, so whatever is still under way for an earlier one finds no listener.
Task<> CloudDatabase::Attach(std::shared_ptr<Listener> listener) {
  const int64_t id = ++lastListenerId;
  listeners[id] = listener;
  // Without a token the listener just waits in the map, until `SetToken` raises a session change
  // and `AttachAllAgain` takes it up.
  if (!channel->HasToken()) co_return;

  Json args = QueryArgs(listener->key.query);
  args["listener"] = id;
  try {
    Json result = co_await channel->Request(CloudOps::DB_LISTEN, args);
    Deliver(id, result["value"]);
  } catch (const CloudError& error) {
    // After a timeout the server may still have begun to listen, so the old number is given up
    // before a new try. `Unavailable` leaves the listener in the map for the next connection.
    // Other errors end it and are told to its handler.
    if (error.code == CloudErrorCode::Timeout) {
      AttachAgain(id);
    } else if (error.code != CloudErrorCode::Unavailable) {
      Cancel(id, error);
    }
  }
}

void CloudDatabase::AttachAgain(int64_t id) {
  if (const auto listener = Detach(id); listener && listener->owner) Attach(listener);
}

void CloudDatabase::AttachAllAgain() {
  // Walks a copy, because `AttachAgain` removes the entry and adds one with a higher number, which
  // a walk over the map itself would reach in turn.
  for (const auto& [id, listener] : decltype(listeners)(listeners)) AttachAgain(id);
}

void CloudDatabase::OnEvent(const Json& event) {
  const auto id = event.find("listener");
  if (id == event.end() || !id->is_number_integer()) return;
  if (event.contains("error")) {
    Cancel(id->get<int64_t>(), ReadCloudError(event["error"]));
  } else {
    Deliver(id->get<int64_t>(), event.value("value", Json()));
  }
}

void CloudDatabase::Deliver(int64_t id, const Json& value) {
  const auto found = listeners.find(id);
  if (found == listeners.end()) return;
  // Keeps the listener alive while its own handler runs, even if that handler removes it from the
  // map.
  const std::shared_ptr<Listener> listener = found->second;
  const DataSnapshot now(listener->key.query, value);
  // `last` is replaced before a handler runs, so a delivery started from within one compares with
  // this value.
  for (const DataSnapshot& change : Changes(listener->key.kind, std::exchange(listener->last, now), now)) {
    // An earlier handler call may have destroyed the owner or removed the listener, so both are
    // checked before each change.
    if (!listener->owner || !listeners.contains(id)) break;
    RunGuarded([&] { listener->handler({change, std::nullopt}); });
  }
  if (!listener->owner) Detach(id);
}

void CloudDatabase::Cancel(int64_t id, const CloudError& error) {
  // Taken out before the handler is called, so the handler can listen again with the same key.
  const auto node = listeners.extract(id);
  if (!node || !node.mapped()->owner) return;
  node.mapped()->handler({DataSnapshot(node.mapped()->key.query, Json()), error});
}

}  // namespace velmora
