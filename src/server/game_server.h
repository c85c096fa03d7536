#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "server/accounts/account_service.h"
#include "server/content/server_content.h"
#include "server/database/database_service.h"
#include "server/database/tree_store.h"
#include "server/files/file_service.h"
#include "server/functions/battle_dice.h"
#include "server/functions/event_scores.h"
#include "server/functions/function_registry.h"
#include "server/functions/league_functions.h"
#include "server/requests/ledger.h"
#include "server/store/store.h"

namespace velmora::server {

// The backend, for any number of clients on one thread. It serves each request at once, in one transaction, or
// several that wait together in one.
class GameServer final : public ICloudEndpoint {
 public:
  // Connections that one account's requests come from at once: a game holds one, and one that lost its network may
  // leave another open for a while.
  static constexpr size_t MAX_CONNECTIONS_PER_ACCOUNT = 8;

  // On a SQLite file of its own; throws when the file cannot be used. The battles it opens roll dice of `dice`'s seeds.
  GameServer(const std::filesystem::path& databaseFile, ServerContent content, BattleDice dice = {});
  // The servers of one process that share a store share `ledger` too, and bound each account's connections and
  // listeners together, as one server would; without one, it counts them alone.
  GameServer(std::unique_ptr<Store> store, ServerContent content, BattleDice dice = {},
             std::shared_ptr<Ledger> ledger = nullptr);
  GameServer(const GameServer&) = delete;
  ~GameServer() override;

  std::unique_ptr<ICloudConnection> Connect(Deliver deliver) override;
  // A connection over the network, from that address, which the paces of sign-ins count by.
  std::unique_ptr<ICloudConnection> ConnectFrom(Deliver deliver, std::string from);

  // Serves the requests that its connections receive during `serve` as one transaction, each in a savepoint of its
  // own: one that fails is undone alone and answered with its failure, and each sees what those before it wrote.
  // Their replies and events are sent in the order they were made, once all of it is committed; should the commit
  // fail, every request is answered with that failure and its listeners hear nothing of it.
  void ServeTogether(const std::function<void()>& serve);

  // Where other servers share the store: calls `wake`, on a thread of the store's, whenever they may have committed a
  // change, after which `HearOthers` tells this server's listeners of them. An empty one stops it.
  void WatchOthers(std::function<void()> wake) { store->WatchOthers(std::move(wake)); }
  void HearOthers();

  FunctionRegistry& Functions() { return functions; }
  // Backs the store up into the folder now and then every `interval` while it serves, keeping the newest `keep`.
  void KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep) {
    store->KeepBackups(folder, interval, keep);
  }
  int64_t BackupsTaken() const { return store->BackupsTaken(); }

 private:
  class Connection;

  // The requests served together and not yet answered.
  struct Batch;

  // Takes the request down, to be answered with those that came with it.
  void Serve(const Client& client, const Deliver& deliver, Expected<Json> parsed);
  void Answer(const Client& client, const Deliver& deliver, const Expected<Json>& parsed);
  Json Run(const Client& client, const Arguments& request);
  // The leagues' rounds and the events' places that are due, in a transaction of their own; gives what changed.
  std::vector<TreePath> KeepUp();
  // Sends a reply to the request of that id, or an event, at once or once the requests served together are committed.
  void Send(const Deliver& deliver, std::string message, Json answers);
  // Tells the listeners of the changes; or, with `tell` false, sets those who were told of them within a transaction
  // that the store started again back, untold, to what stands.
  void Announce(const std::vector<TreePath>& changes, bool tell = true);
  // For the listeners on the other servers of the store, within the transaction that made them.
  void NoteForOthers(const std::vector<TreePath>& changes, bool signedOut = false);
  // Refuses a connection past its account's bound.
  void CountConnection(const Client& client, const std::string& userId);
  void ForgetConnection(const Client& client);

  const ServerContent content;
  BattleDice dice;
  Operations operations;
  const std::unique_ptr<Store> store;
  const std::shared_ptr<Ledger> ledger;
  TreeStore tree{*store};
  AccountService accounts{*store, *ledger, operations};
  DatabaseService database{tree, accounts, *ledger, operations};
  FileService files{*store, content.pages, operations};
  FunctionRegistry functions{tree, operations};
  LeagueCycles leagueCycles{content};
  EventPayouts eventPayouts;
  // While requests are served together.
  std::unique_ptr<Batch> batch;
  // The accounts that each of its connections has been used by, each counted once in the ledger.
  std::map<const Client*, std::set<std::string>> accountsOfConnection;
};

}  // namespace velmora::server
