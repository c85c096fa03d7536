#include "server/postgres/postgres_store.h"

#include <libpq-fe.h>
#include <poll.h>

#include <chrono>
#include <string>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/guid.h"

namespace velmora::server {
namespace {

// Any number: the servers that make or upgrade the tables at once take it in turn.
constexpr int64_t SCHEMA_LOCK = 7460;
// Each transaction holds the world's lock until it ends, whichever server made it, so that servers sharing the database
// serve their requests one after the other as one server would: a reward that a request checks and pays is paid once,
// and a guild's last seat taken once, though the requests came to two servers at the same moment.
constexpr char TAKE_THE_WORLD[] = "SELECT pg_advisory_xact_lock(7461)";
// A change is kept for the servers that follow them this long; one that has not read it by then has lost its
// listeners with its connections long before.
constexpr char CHANGES_KEPT[] = "1 hour";
// The changes are pruned once in so many.
constexpr int64_t PRUNE_EVERY = 1000;
// How often the watcher looks for a change whose notification it may have missed, and waits before it connects again.
constexpr auto WATCHER_LOOKS_EVERY = std::chrono::seconds(5);
constexpr auto WATCHER_RECONNECTS_AFTER = std::chrono::milliseconds(500);
constexpr int WATCHER_POLL_MS = 200;

// The connection or the database failed, rather than the statement: class 08 is the connection's, 53 the database's
// resources, 57 an operator's stop and 58 the system's.
bool IsTrouble(const char* state) {
  if (!state) return true;
  const std::string_view code(state);
  return code.starts_with("08") || code.starts_with("53") || code.starts_with("57") || code.starts_with("58");
}

struct ResultRelease {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultRelease>;

// The failure of a result, or of the connection where there is none.
[[noreturn]] void Fail(pg_conn* connection, const PGresult* result) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  if (IsTrouble(state) || PQstatus(connection) != CONNECTION_OK) throw StoreTrouble(message);
  throw std::runtime_error(message);
}

}  // namespace

void PostgresStore::Release::operator()(pg_conn* connection) const { PQfinish(connection); }

bool PostgresStore::IsAddress(std::string_view text) {
  return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

PostgresStore::PostgresStore(const std::string& address)
    : address(address), connection(PQconnectdb(address.c_str())), origin(NewGuid()) {
  if (!connection) throw StoreTrouble("There is no memory for a connection to PostgreSQL.");
  if (PQstatus(connection.get()) != CONNECTION_OK) Fail(connection.get(), nullptr);
  // Its notices (a table that is there already) are no news to the server's log.
  PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
  MakeTables();
  // The changes before this server started are of no listener of its.
  lastChange = std::stoll(*Find("SELECT COALESCE(MAX(id), 0)::text FROM changes"));
}

PostgresStore::~PostgresStore() { StopWatching(); }

void PostgresStore::MakeTables() {
  Transact([&] {
    Run("SELECT pg_advisory_xact_lock($1::text::bigint)", {std::to_string(SCHEMA_LOCK)});
    Command("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
    const std::optional<std::string> found = Find("SELECT version::text FROM schema_version");
    const int version = found ? std::stoi(*found) : 0;
    if (version > SCHEMA_VERSION) {
      throw StoreRefused("The database's tables are of version " + *found + ", and this server knows them up to " +
                         std::to_string(SCHEMA_VERSION) + ": run a later server on it");
    }
    if (version < 1) {
      Command("CREATE TABLE leaves (name bytea PRIMARY KEY, value bytea NOT NULL)");
      Command("CREATE TABLE counters (name text PRIMARY KEY, value bigint NOT NULL)");
      Command("CREATE TABLE sessions (id bytea PRIMARY KEY, owner bytea NOT NULL)");
      Command(
          "CREATE TABLE credentials (provider bytea, secret_hash bytea, owner bytea NOT NULL,"
          " PRIMARY KEY (provider, secret_hash), UNIQUE (owner, provider))");
      Command("CREATE TABLE files (path bytea PRIMARY KEY, metadata bytea NOT NULL, data bytea NOT NULL)");
    }
    // Each later version upgrades the one before it here, in its turn.
    if (version < 2) {
      Command(
          "CREATE TABLE changes (id bigserial PRIMARY KEY, origin text NOT NULL, places bytea NOT NULL,"
          " made timestamptz NOT NULL DEFAULT now())");
      Command("CREATE TABLE paces (name bytea PRIMARY KEY, full_at bigint NOT NULL)");
    }
    if (!found) {
      Run("INSERT INTO schema_version VALUES ($1::text::integer)", {std::to_string(SCHEMA_VERSION)});
    } else if (version < SCHEMA_VERSION) {
      Run("UPDATE schema_version SET version = $1::text::integer", {std::to_string(SCHEMA_VERSION)});
    }
  });
}

void PostgresStore::Command(const char* text) {
  const Result result(PQexec(connection.get(), text));
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection.get(), result.get());
}

std::vector<PostgresStore::Row> PostgresStore::Run(SqlText sql, std::initializer_list<std::string_view> values) {
  return RunOn(connection.get(), sql, values);
}

std::vector<PostgresStore::Row> PostgresStore::RunOn(pg_conn* on, SqlText sql,
                                                     std::initializer_list<std::string_view> values) {
  std::vector<const char*> bytes;
  std::vector<int> lengths;
  std::vector<int> formats(values.size(), 1);
  for (const std::string_view value : values) {
    // A null pointer would be NULL in place of no bytes.
    bytes.push_back(value.empty() ? "" : value.data());
    lengths.push_back(static_cast<int>(value.size()));
  }
  // Every value goes and comes as its bytes: a text as its characters, bytea as itself; numbers are read as text.
  const Result result(PQexecParams(on, sql.text, static_cast<int>(values.size()), nullptr, bytes.data(), lengths.data(),
                                   formats.data(), 1));
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(on, result.get());
  std::vector<Row> rows(static_cast<size_t>(PQntuples(result.get())));
  for (size_t row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      const int r = static_cast<int>(row);
      rows[row].emplace_back(PQgetvalue(result.get(), r, column),
                             static_cast<size_t>(PQgetlength(result.get(), r, column)));
    }
  }
  return rows;
}

std::optional<std::string> PostgresStore::Find(SqlText sql, std::initializer_list<std::string_view> values) {
  std::vector<Row> rows = Run(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void PostgresStore::Transact(const std::function<void()>& work) {
  const bool isNested = depth > 0;
  if (isNested && PQtransactionStatus(connection.get()) != PQTRANS_INTRANS) {
    throw std::runtime_error("The transaction around this one was rolled back.");
  }
  // A connection that the database lost is made again before a transaction, never within one.
  if (!isNested) Reconnect();
  Command(isNested ? "SAVEPOINT within" : "BEGIN");
  if (!isNested) {
    try {
      Command(TAKE_THE_WORLD);
    } catch (...) {
      PQclear(PQexec(connection.get(), "ROLLBACK"));
      throw;
    }
  }
  ++depth;
  const ScopeGuard leave([this] { --depth; });
  try {
    work();
    Command(isNested ? "RELEASE within" : "COMMIT");
  } catch (...) {
    PQclear(PQexec(connection.get(), isNested ? "ROLLBACK TO within; RELEASE within" : "ROLLBACK"));
    throw;
  }
}

void PostgresStore::Reconnect() {
  if (PQstatus(connection.get()) == CONNECTION_OK) return;
  PQreset(connection.get());
  if (PQstatus(connection.get()) != CONNECTION_OK) Fail(connection.get(), nullptr);
}

void PostgresStore::NoteChange(std::string_view change) {
  const std::string id =
      *Find("INSERT INTO changes (origin, places) VALUES ($1, $2) RETURNING id::text", {origin, change});
  // Sent by the database once the transaction is committed, and not at all if it is rolled back.
  Run("SELECT pg_notify($1, $2)", {CHANGES_CHANNEL, id});
  if (std::stoll(id) % PRUNE_EVERY == 0) {
    Run("DELETE FROM changes WHERE made < now() - $1::text::interval", {CHANGES_KEPT});
  }
}

std::vector<std::string> PostgresStore::OthersChanges() {
  // Outside any transaction, so as not to wait for the world's lock: every change read was committed, and none with
  // a lower number is still to come.
  Reconnect();
  std::vector<std::string> changes;
  for (;;) {
    const std::vector<Row> rows =
        Run("SELECT id::text, origin, places FROM changes WHERE id > $1::text::bigint ORDER BY id LIMIT 1000",
            {std::to_string(lastChange)});
    for (const Row& row : rows) {
      lastChange = std::stoll(row[0]);
      if (row[1] != origin) changes.push_back(row[2]);
    }
    if (rows.size() < 1000) return changes;
  }
}

void PostgresStore::WatchOthers(std::function<void()> wake) {
  StopWatching();
  if (!wake) return;
  isWatching = true;
  watcher = std::thread([this, wake = std::move(wake)] {
    while (isWatching) {
      const std::unique_ptr<pg_conn, Release> watching(PQconnectdb(address.c_str()));
      if (watching && PQstatus(watching.get()) == CONNECTION_OK) {
        PQsetNoticeProcessor(watching.get(), [](void*, const char*) {}, nullptr);
        const std::string listen =
            std::string("SET application_name = '") + WATCHER_NAME + "'; LISTEN " + CHANGES_CHANNEL;
        const Result listening(PQexec(watching.get(), listen.c_str()));
        if (listening && PQresultStatus(listening.get()) == PGRES_COMMAND_OK) {
          // What was committed while nobody listened.
          wake();
          auto lastLook = std::chrono::steady_clock::now();
          while (isWatching) {
            pollfd socket{.fd = PQsocket(watching.get()), .events = POLLIN, .revents = 0};
            if (socket.fd < 0 || poll(&socket, 1, WATCHER_POLL_MS) < 0) break;
            if (socket.revents != 0 && PQconsumeInput(watching.get()) == 0) break;
            bool heard = false;
            while (PGnotify* notification = PQnotifies(watching.get())) {
              heard = true;
              PQfreemem(notification);
            }
            if (heard || std::chrono::steady_clock::now() - lastLook > WATCHER_LOOKS_EVERY) {
              lastLook = std::chrono::steady_clock::now();
              wake();
            }
          }
        }
      }
      if (isWatching) {
        VortisanLogger::LogWarning("The server lost its connection that hears of other servers' changes: " +
                                   std::string(watching ? PQerrorMessage(watching.get()) : "no memory"));
        for (auto waited = std::chrono::milliseconds(0); isWatching && waited < WATCHER_RECONNECTS_AFTER;
             waited += std::chrono::milliseconds(WATCHER_POLL_MS)) {
          std::this_thread::sleep_for(std::chrono::milliseconds(WATCHER_POLL_MS));
        }
      }
    }
  });
}

bool PostgresStore::TakeTurn(std::string_view pace, int32_t burst, int64_t intervalMs, int64_t now) {
  if (!turns || PQstatus(turns.get()) != CONNECTION_OK) {
    turns.reset(PQconnectdb(address.c_str()));
    if (!turns) throw StoreTrouble("There is no memory for a connection to PostgreSQL.");
    if (PQstatus(turns.get()) != CONNECTION_OK) Fail(turns.get(), nullptr);
    PQsetNoticeProcessor(turns.get(), [](void*, const char*) {}, nullptr);
  }
  const std::string at = std::to_string(now);
  const std::string interval = std::to_string(intervalMs);
  const std::string most = std::to_string(int64_t{burst} * intervalMs);
  // As `RateLimit::Take`: when the pace is full again, moved on by one interval for each turn taken; a clock set back
  // starts it from now.
  const bool taken = !RunOn(turns.get(),
                            "INSERT INTO paces AS p VALUES ($1, $2::text::bigint + $3::text::bigint)"
                            " ON CONFLICT (name) DO UPDATE SET full_at = (CASE WHEN p.full_at - $2::text::bigint >"
                            " $4::text::bigint THEN $2::text::bigint ELSE GREATEST(p.full_at, $2::text::bigint) END)"
                            " + $3::text::bigint"
                            " WHERE (CASE WHEN p.full_at - $2::text::bigint > $4::text::bigint THEN $2::text::bigint"
                            " ELSE GREATEST(p.full_at, $2::text::bigint) END) + $3::text::bigint <="
                            " $2::text::bigint + $4::text::bigint"
                            " RETURNING 1",
                            {pace, at, interval, most})
                          .empty();
  // Those whose turns have all come back are as if they had never taken one.
  if (now >= nextSweep) {
    nextSweep = now + 60'000;
    RunOn(turns.get(), "DELETE FROM paces WHERE full_at < $1::text::bigint", {at});
  }
  return taken;
}

void PostgresStore::StopWatching() {
  isWatching = false;
  if (watcher.joinable()) watcher.join();
}

std::vector<Store::Leaf> PostgresStore::Leaves(std::string_view from, std::string_view to) {
  std::vector<Leaf> leaves;
  for (auto& row : Run("SELECT name, value FROM leaves WHERE name >= $1 AND name < $2 ORDER BY name", {from, to})) {
    leaves.push_back({std::move(row[0]), std::move(row[1])});
  }
  return leaves;
}

bool PostgresStore::HasLeaves(std::string_view from, std::string_view to) {
  return Find("SELECT name FROM leaves WHERE name >= $1 AND name < $2 LIMIT 1", {from, to}).has_value();
}

void PostgresStore::DeleteLeaves(std::string_view from, std::string_view to) {
  Run("DELETE FROM leaves WHERE name >= $1 AND name < $2", {from, to});
}

bool PostgresStore::DeleteLeaf(std::string_view name) {
  return Find("DELETE FROM leaves WHERE name = $1 RETURNING name", {name}).has_value();
}

void PostgresStore::InsertLeaf(std::string_view name, std::string_view value) {
  Run("INSERT INTO leaves VALUES ($1, $2)", {name, value});
}

int64_t PostgresStore::NextCount(std::string_view counter) {
  return std::stoll(
      *Find("INSERT INTO counters VALUES ($1, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1"
            " RETURNING value::text",
            {counter}));
}

std::optional<std::string> PostgresStore::SessionUser(std::string_view session) {
  return Find("SELECT owner FROM sessions WHERE id = $1", {session});
}

void PostgresStore::OpenSession(std::string_view session, std::string_view user) {
  Run("INSERT INTO sessions VALUES ($1, $2)", {session, user});
}

void PostgresStore::CloseSession(std::string_view session) { Run("DELETE FROM sessions WHERE id = $1", {session}); }

std::optional<std::string> PostgresStore::CredentialOwner(std::string_view provider, std::string_view secretHash) {
  return Find("SELECT owner FROM credentials WHERE provider = $1 AND secret_hash = $2", {provider, secretHash});
}

bool PostgresStore::HasCredential(std::string_view user, std::string_view provider) {
  return Find("SELECT owner FROM credentials WHERE owner = $1 AND provider = $2", {user, provider}).has_value();
}

void PostgresStore::AddCredential(std::string_view provider, std::string_view secretHash, std::string_view user) {
  Run("INSERT INTO credentials VALUES ($1, $2, $3)", {provider, secretHash, user});
}

bool PostgresStore::RemoveCredential(std::string_view user, std::string_view provider) {
  return Find("DELETE FROM credentials WHERE owner = $1 AND provider = $2 RETURNING owner", {user, provider})
      .has_value();
}

std::vector<std::string> PostgresStore::Providers(std::string_view user) {
  std::vector<std::string> providers;
  for (auto& row : Run("SELECT provider FROM credentials WHERE owner = $1 ORDER BY provider", {user})) {
    providers.push_back(std::move(row[0]));
  }
  return providers;
}

Store::Usage PostgresStore::FilesBetween(std::string_view after, std::string_view before, std::string_view except) {
  const std::vector<Row> kept =
      Run("SELECT COUNT(*)::text, COALESCE(SUM(LENGTH(data)), 0)::text FROM files"
          " WHERE path > $1 AND path < $2 AND path != $3",
          {after, before, except});
  return {std::stoull(kept.at(0).at(0)), std::stoull(kept.at(0).at(1))};
}

void PostgresStore::PutFile(std::string_view path, std::string_view metadata, std::string_view data) {
  Run("INSERT INTO files VALUES ($1, $2, $3)"
      " ON CONFLICT (path) DO UPDATE SET metadata = excluded.metadata, data = excluded.data",
      {path, metadata, data});
}

void PostgresStore::SetFileMetadata(std::string_view path, std::string_view metadata) {
  Run("UPDATE files SET metadata = $1 WHERE path = $2", {metadata, path});
}

bool PostgresStore::DeleteFile(std::string_view path) {
  return Find("DELETE FROM files WHERE path = $1 RETURNING path", {path}).has_value();
}

bool PostgresStore::HasFile(std::string_view path) {
  return Find("SELECT path FROM files WHERE path = $1", {path}).has_value();
}

std::optional<std::string> PostgresStore::FileData(std::string_view path) {
  return Find("SELECT data FROM files WHERE path = $1", {path});
}

std::optional<std::string> PostgresStore::FileMetadata(std::string_view path) {
  return Find("SELECT metadata FROM files WHERE path = $1", {path});
}

void PostgresStore::ReadRows(Table table, const std::function<void(const std::vector<std::string>& row)>& take) {
  // The leaves and the files a page at a time, by their names, which are their keys; the rest are few.
  constexpr size_t PAGE = 256;
  const auto paged = [&](SqlText first, SqlText next) {
    ReadByPages(
        PAGE,
        [&](const std::string* after) {
          return after ? Run(next, {*after, std::to_string(PAGE)}) : Run(first, {std::to_string(PAGE)});
        },
        take);
  };
  switch (table) {
    case Table::Leaves:
      return paged("SELECT name, value FROM leaves ORDER BY name LIMIT $1::text::bigint",
                   "SELECT name, value FROM leaves WHERE name > $1 ORDER BY name LIMIT $2::text::bigint");
    case Table::Files:
      return paged("SELECT path, metadata, data FROM files ORDER BY path LIMIT $1::text::bigint",
                   "SELECT path, metadata, data FROM files WHERE path > $1 ORDER BY path LIMIT $2::text::bigint");
    case Table::Counters:
      for (const Row& row : Run("SELECT name, value::text FROM counters ORDER BY name")) take(row);
      return;
    case Table::Sessions:
      for (const Row& row : Run("SELECT id, owner FROM sessions ORDER BY id")) take(row);
      return;
    case Table::Credentials:
      for (const Row& row :
           Run("SELECT provider, secret_hash, owner FROM credentials ORDER BY provider, secret_hash")) {
        take(row);
      }
      return;
  }
}

void PostgresStore::SetCount(std::string_view counter, int64_t value) {
  Run("INSERT INTO counters VALUES ($1, $2::text::bigint) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
      {counter, std::to_string(value)});
}

bool PostgresStore::IsEmpty() {
  return !Find(
      "SELECT 1 WHERE EXISTS (SELECT 1 FROM leaves) OR EXISTS (SELECT 1 FROM counters) OR EXISTS (SELECT 1 FROM "
      "sessions) OR EXISTS (SELECT 1 FROM credentials) OR EXISTS (SELECT 1 FROM files)");
}

void PostgresStore::KeepBackups(const std::filesystem::path&, std::chrono::seconds, int) {
  throw std::invalid_argument(
      "A PostgreSQL database is backed up with PostgreSQL's own tools, such as pg_dump; see docs/server.md");
}

}  // namespace velmora::server
