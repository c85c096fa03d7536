#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "server/store/sql_store.h"

struct pg_conn;
struct pg_result;

namespace velmora::server {

// The store in a PostgreSQL database, which several servers can share. Every value is a parameter of its statement,
// sent as bytes, never spliced into it. The server makes its tables and upgrades them itself, to `SCHEMA_VERSION`.
class PostgresStore final : public SqlStore {
 public:
  static constexpr int SCHEMA_VERSION = 2;
  // The servers of one database are woken by it on this channel when one of them commits a change.
  static constexpr char CHANGES_CHANNEL[] = "velmora_changes";
  // The name that the connection on which a server waits for that gives itself.
  static constexpr char WATCHER_NAME[] = "velmora watch";

  // Whether the text names a PostgreSQL database: postgresql://… or postgres://….
  static bool IsAddress(std::string_view text);

  // Connects to the database at that address (a URI or key=value pairs, as PostgreSQL's own tools take them) and
  // makes or upgrades its tables. Throws `StoreTrouble` when it cannot be reached, and `StoreRefused` when its tables
  // are of a later version than this server knows.
  explicit PostgresStore(const std::string& address);
  ~PostgresStore() override;

  void Transact(const std::function<void()>& work) override;

  // Deletes them together, each taking its leaf's place as shared: only a leaf as deep as a place's own lies in it.
  bool DeleteLeaf(std::string_view name) override;
  std::vector<std::string> DeleteLeavesNamed(const std::vector<std::string>& names) override;
  void DeleteLeavesNamedThen(const std::vector<std::string>& names,
                             std::function<void(std::vector<std::string>)> then) override;
  void Settle() override;

  // A PostgreSQL database is backed up with PostgreSQL's own tools (pg_dump, or a base backup and its log), which
  // see every server that shares it; this throws.
  void KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep) override;
  int64_t BackupsTaken() const override { return 0; }

  // In a table that every server follows: a change is its row, and the others are woken by a notification that
  // carries its number once it is committed. A transaction notes its changes last, under a lock that it holds until
  // it is committed, so the rows are numbered in the order their transactions are committed, and a row that is read
  // was never preceded by one still to come.
  void NoteChange(std::string_view change) override;
  std::vector<std::string> OthersChanges() override;
  // Waits on a connection of its own, made again when it is lost; it also wakes now and then, and after each new
  // connection, for a change whose notification it could have missed.
  void WatchOthers(std::function<void()> wake) override;

  // On a connection of its own, outside the transaction of the request, so that a request that fails after it took
  // its turn has still taken it, as on one server. A transaction done again after a `StoreRetry` is given the turns
  // that it took the first time, in their order, and takes no more of them than it did.
  bool SharesPaces() const override { return true; }
  bool TakeTurn(std::string_view pace, int32_t burst, int64_t intervalMs, int64_t now) override;

  bool LockReads(bool lock) override { return std::exchange(locksReads, lock); }

 private:
  static const Statements STATEMENTS;
  struct Release {
    void operator()(pg_conn* connection) const;
  };
  // A place that the transaction holds, and the depth of the transactions within it that took it.
  struct Held {
    bool isExclusive = false;
    int depth = 0;
  };

  // The main connection sends its statements one after the other without waiting for each (PostgreSQL's pipeline),
  // and reads their results only where one is needed: at the end of each transaction, and for a statement that gives
  // rows. A failure of a statement sent earlier is thrown there, within the transaction that sent it.
  void Send(SqlText sql, Values values = {}) override;
  void SendCommand(const char* text);
  // Waits for the results of all that was sent, and gives the rows of each in turn; throws the first failure.
  std::vector<std::vector<Row>> Wait();
  // Sends the statement and waits for it: its rows.
  std::vector<Row> Run(SqlText sql, Values values = {}) override;
  std::vector<Row> RunOn(pg_conn* on, SqlText sql, Values values);
  std::optional<std::string> Find(SqlText sql, Values values = {}) override;
  [[noreturn]] void Fail(pg_conn* on, const struct pg_result* result) const;
  void TransactHere(const std::function<void()>& work);
  void MakeTables();
  void Reconnect();
  void StopWatching();

  // Takes the place for the transaction, and every place above it as shared. Places are taken in the order of their
  // names, so that two transactions never wait for each other: one that comes to a place whose name sorts before one
  // it holds takes it only if nobody holds it, and is otherwise done again, alone (`StoreRetry`).
  void LockPlace(const std::string& place, bool isExclusive);
  void Take(const std::string& place, bool isExclusive);
  // The place of a leaf of the tree, or of the leaves below a node, by the name of its row.
  void LockLeaves(std::string_view row, bool isExclusive);
  void LockFiles(std::string_view path);
  void LockCredential(std::string_view key);
  // A read takes its place unless `LockReads` said otherwise; a write always does, whole.
  void TakeLeaves(std::string_view row, Access access) override;
  void TakeCounter(std::string_view counter) override;
  void TakeCredentialsOf(std::string_view user) override;
  void TakeCredential(std::string_view provider, std::string_view secretHash) override;
  void TakeFile(std::string_view path, Access access) override;
  // Noted for the other servers with the transaction's changes.
  void WroteFile(std::string_view path) override;

  const std::string address;
  std::unique_ptr<pg_conn, Release> connection;
  // Statements sent on the main connection whose results are still to be read.
  int sent = 0;
  // The results still to be read, in order: of a statement (null), or of the preparation of the statement of that
  // text.
  std::vector<const char*> results;
  // The statements prepared on the main connection, by their text (always a literal), and the name of each.
  std::unordered_map<const char*, std::string> prepared;
  // Each has a name of its own, never given again.
  int64_t preparations = 0;
  // Of those, the deletions of leaves whose results someone waits to be told: the first of them and their number, by
  // their place among those sent.
  struct Deferred {
    int first = 0;
    int count = 0;
    std::function<void(std::vector<std::string>)> then;
  };
  std::vector<Deferred> deferred;
  // The files that the transaction wrote or deleted.
  std::vector<std::string> filesWritten;
  // For the paces; made on the first turn.
  std::unique_ptr<pg_conn, Release> turns;
  int64_t nextSweep = 0;
  // The turns that the transaction took, and those that it is given again.
  std::vector<bool> turnsTaken;
  std::vector<bool> turnsGiven;
  size_t turnsGivenSoFar = 0;
  // This server's among the changes, and the last change read.
  const std::string origin;
  int64_t lastChange = 0;
  int64_t changesNoted = 0;
  std::thread watcher;
  std::atomic<bool> isWatching = false;
  // Transactions under way, the outermost first.
  int depth = 0;
  // The places that the transaction holds, by name; all of them, alone, after a `StoreRetry`.
  std::map<std::string, Held> held;
  // What a place's lock is named after beside the place: advisory locks are the whole database's, and a world in a
  // schema of its own must not wait on the same place of another's. Empty for the usual world in "public", whose locks
  // keep the names that every server gives them.
  std::string lockScope;
  bool isAlone = false;
  bool nextIsAlone = false;
  bool locksReads = true;
};

}  // namespace velmora::server
