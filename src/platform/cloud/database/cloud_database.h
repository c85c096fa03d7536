#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "platform/cloud/database/data_snapshot.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

class CloudChannel;

enum class DatabaseEventKind { Value, ChildAdded, ChildRemoved };

// An event with an error is the listener's last, and its snapshot only says where it listened.
struct DatabaseEvent {
  DataSnapshot snapshot;
  std::optional<CloudError> error;
};

// The realtime database. Tasks fail with a `CloudError`.
class CloudDatabase final : public IInitializable, public Tracked {
 public:
  void Initialize() override;

  Task<DataSnapshot> Get(DatabaseQuery query);
  Task<> Set(DatabaseQuery place, const Json& value);
  // Writes under a new key, which it gives.
  Task<std::string> Push(DatabaseQuery parent, const Json& value);

  // Calls the method with the present state on a later frame (a value even if there is none, or each child as added),
  // and then with every change. A child that leaves the selection counts as removed. The listener outlasts a lost
  // connection and ends with its owner; adding it a second time starts it afresh.
  template <class Owner>
  void Listen(const DatabaseQuery& query, DatabaseEventKind kind, Owner* owner,
              void (Owner::*method)(const DatabaseEvent&)) {
    AddListener({query, kind, owner, BytesOf(method)}, *owner,
                [owner, method](const DatabaseEvent& event) { (owner->*method)(event); });
  }

  template <class Owner>
  void Unlisten(const DatabaseQuery& query, DatabaseEventKind kind, Owner* owner,
                void (Owner::*method)(const DatabaseEvent&)) {
    RemoveListener({query, kind, owner, BytesOf(method)});
  }

 private:
  struct ListenerKey {
    DatabaseQuery query;
    DatabaseEventKind kind;
    const void* owner;
    std::string method;

    bool operator==(const ListenerKey&) const = default;
  };
  struct Listener;
  using Handler = std::function<void(const DatabaseEvent&)>;

  template <class Method>
  static std::string BytesOf(const Method& method) {
    return {reinterpret_cast<const char*>(&method), sizeof(Method)};
  }

  void AddListener(ListenerKey key, const Tracked& owner, Handler handler);
  void RemoveListener(const ListenerKey& key);
  std::shared_ptr<Listener> Detach(int64_t id);
  Task<> Attach(std::shared_ptr<Listener> listener);
  void AttachAgain(int64_t id);
  void AttachAllAgain();
  void OnEvent(const Json& event);
  void Deliver(int64_t id, const Json& value);
  void Cancel(int64_t id, const CloudError& error);

  Inject<CloudChannel> channel;
  // By their number on the wire.
  std::map<int64_t, std::shared_ptr<Listener>> listeners;
  int64_t lastListenerId = 0;
};

}  // namespace velmora
