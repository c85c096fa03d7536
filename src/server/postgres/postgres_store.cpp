#include "server/postgres/postgres_store.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/guid.h"

namespace velmora::server {
namespace {

// Any number: the servers that make or upgrade the tables at once take it in turn.
constexpr int64_t SCHEMA_LOCK = 7460;
// A transaction takes each place that it reads or writes until it ends, whichever server made it, so that servers
// sharing the database serve two requests of one place one after the other as one server would: a reward that a
// request checks and pays is paid once, and a guild's last seat taken once, though the requests came to two servers at
// the same moment; requests of other places go on side by side. A place is a node of the tree at most this many keys
// deep, and all below it: a player's record (`users/<id>`), a guild's members (`guilds/extended/<id>`), a board, a
// league's group. One deeper lies in the place above it.
constexpr size_t PLACE_DEPTH = 3;
// The places' names, in the order in which they are taken: the world (the empty name) above everything, then the
// files, the tree, the credentials, the counters and last the changes for the other servers, which a transaction notes
// just before its end.
constexpr char FILES_PLACE[] = "\x01";
constexpr char TREE_PLACE[] = "\x02";
constexpr char CREDENTIALS_PLACE[] = "\x03";
constexpr char COUNTERS_PLACE[] = "\xfe";
constexpr char CHANGES_PLACE[] = "\xff";
// So many statements are sent before their results are read, at the most, so that neither side waits for the other to
// read what it wrote.
constexpr size_t MOST_SENT = 256;
// A change is kept for the servers that follow them this long; one that has not read it by then has lost its
// listeners with its connections long before.
constexpr char CHANGES_KEPT[] = "1 hour";
// The changes are pruned once in so many.
constexpr int64_t PRUNE_EVERY = 1000;
// How often the watcher looks for a change whose notification it may have missed, and waits before it connects again.
constexpr auto WATCHER_LOOKS_EVERY = std::chrono::seconds(5);
constexpr auto WATCHER_RECONNECTS_AFTER = std::chrono::milliseconds(500);
constexpr int WATCHER_POLL_MS = 200;
// The name of the statement that takes a turn, on the paces' own connection.
constexpr char TAKE_TURN[] = "take turn";
// Among the lines of a change, one of a file that was written, which the other servers' stores take for their own: no
// key of the tree holds a control character.
constexpr char FILE_LINE = '\x02';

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

// Every value goes and comes as its bytes: a text as its characters, bytea as itself; numbers are read as text.
struct Parameters {
  explicit Parameters(std::initializer_list<std::string_view> values) : formats(values.size(), 1) {
    for (const std::string_view value : values) {
      // A null pointer would be NULL in place of no bytes.
      bytes.push_back(value.empty() ? "" : value.data());
      lengths.push_back(static_cast<int>(value.size()));
    }
  }
  std::vector<const char*> bytes;
  std::vector<int> lengths;
  std::vector<int> formats;
};

std::vector<std::vector<std::string>> RowsOf(const PGresult* result) {
  std::vector<std::vector<std::string>> rows(static_cast<size_t>(PQntuples(result)));
  for (size_t row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < PQnfields(result); ++column) {
      const int r = static_cast<int>(row);
      rows[row].emplace_back(PQgetvalue(result, r, column), static_cast<size_t>(PQgetlength(result, r, column)));
    }
  }
  return rows;
}

// The advisory lock of a place: FNV-1a of its name, the same on every server.
std::string LockOf(std::string_view place) {
  uint64_t hash = 14695981039346656037ull;
  for (const char byte : place) hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ull;
  return std::to_string(static_cast<int64_t>(hash));
}

// The place of a path of keys between '/', below the top of its kind: its first `PLACE_DEPTH` keys.
std::string PlaceOf(std::string_view top, std::string_view path) {
  std::string place(top);
  size_t keys = 0;
  for (size_t start = 0; start < path.size() && keys < PLACE_DEPTH;) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (end > start) {
      place += '/';
      place += path.substr(start, end - start);
      ++keys;
    }
    start = end + 1;
  }
  return place;
}

size_t KeysOf(std::string_view path) {
  size_t keys = 0;
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    keys += end > start ? 1 : 0;
    start = end + 1;
  }
  return keys;
}

std::string Hex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
    text += DIGITS[static_cast<uint8_t>(byte) >> 4];
    text += DIGITS[static_cast<uint8_t>(byte) & 15];
  }
  return text;
}

}  // namespace

// The failure of a result, or of the connection where there is none. One that PostgreSQL found locked with another
// is done again, alone.
void PostgresStore::Fail(pg_conn* on, const PGresult* result) const {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(on);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  if (IsTrouble(state) || PQstatus(on) != CONNECTION_OK) throw StoreTrouble(message);
  if (!isAlone && state && (std::string_view(state) == "40P01" || std::string_view(state) == "40001")) {
    throw StoreRetry();
  }
  throw std::runtime_error(message);
}

void PostgresStore::Release::operator()(pg_conn* connection) const { PQfinish(connection); }

bool PostgresStore::IsAddress(std::string_view text) {
  return text.starts_with("postgresql://") || text.starts_with("postgres://");
}

const PostgresStore::Statements PostgresStore::STATEMENTS = {
    .leaves = "SELECT name, value FROM leaves WHERE name >= $1 AND name < $2 ORDER BY name",
    .hasLeaves = "SELECT name FROM leaves WHERE name >= $1 AND name < $2 LIMIT 1",
    .deleteLeaves = "DELETE FROM leaves WHERE name >= $1 AND name < $2",
    .deleteLeaf = "DELETE FROM leaves WHERE name = $1 RETURNING name",
    .insertLeaf = "INSERT INTO leaves VALUES ($1, $2)",
    .nextCount =
        "INSERT INTO counters VALUES ($1, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1"
        " RETURNING value::text",
    .setCount =
        "INSERT INTO counters VALUES ($1, $2::text::bigint) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
    .sessionUser = "SELECT owner FROM sessions WHERE id = $1",
    .openSession = "INSERT INTO sessions VALUES ($1, $2)",
    .closeSession = "DELETE FROM sessions WHERE id = $1",
    .credentialOwner = "SELECT owner FROM credentials WHERE provider = $1 AND secret_hash = $2",
    .hasCredential = "SELECT owner FROM credentials WHERE owner = $1 AND provider = $2",
    .addCredential = "INSERT INTO credentials VALUES ($1, $2, $3)",
    .removeCredential = "DELETE FROM credentials WHERE owner = $1 AND provider = $2 RETURNING owner",
    .providers = "SELECT provider FROM credentials WHERE owner = $1 ORDER BY provider",
    .filesBetween =
        "SELECT COUNT(*)::text, COALESCE(SUM(LENGTH(data)), 0)::text FROM files"
        " WHERE path > $1 AND path < $2 AND path != $3",
    .putFile =
        "INSERT INTO files VALUES ($1, $2, $3)"
        " ON CONFLICT (path) DO UPDATE SET metadata = excluded.metadata, data = excluded.data",
    .setFileMetadata = "UPDATE files SET metadata = $1 WHERE path = $2",
    .deleteFile = "DELETE FROM files WHERE path = $1 RETURNING path",
    .hasFile = "SELECT path FROM files WHERE path = $1",
    .fileData = "SELECT data FROM files WHERE path = $1",
    .fileMetadata = "SELECT metadata FROM files WHERE path = $1",
    .rows = {.firstLeaves = "SELECT name, value FROM leaves ORDER BY name LIMIT $1::text::bigint",
             .nextLeaves = "SELECT name, value FROM leaves WHERE name > $1 ORDER BY name LIMIT $2::text::bigint",
             .firstFiles = "SELECT path, metadata, data FROM files ORDER BY path LIMIT $1::text::bigint",
             .nextFiles = "SELECT path, metadata, data FROM files WHERE path > $1 ORDER BY path LIMIT $2::text::bigint",
             .counters = "SELECT name, value::text FROM counters ORDER BY name",
             .sessions = "SELECT id, owner FROM sessions ORDER BY id",
             .credentials = "SELECT provider, secret_hash, owner FROM credentials ORDER BY provider, secret_hash"}};

PostgresStore::PostgresStore(const std::string& address)
    : SqlStore(STATEMENTS), address(address), connection(PQconnectdb(address.c_str())), origin(NewGuid()) {
  if (!connection) throw StoreTrouble("There is no memory for a connection to PostgreSQL.");
  if (PQstatus(connection.get()) != CONNECTION_OK) Fail(connection.get(), nullptr);
  // Its notices (a table that is there already) are no news to the server's log.
  PQsetNoticeProcessor(connection.get(), [](void*, const char*) {}, nullptr);
  if (PQenterPipelineMode(connection.get()) != 1) Fail(connection.get(), nullptr);
  const std::string schema = *Find("SELECT COALESCE(current_schema(), 'public')::text");
  if (schema != "public") lockScope = schema + '/';
  MakeTables();
  // The changes before this server started are of no listener of its.
  lastChange = std::stoll(*Find("SELECT COALESCE(MAX(id), 0)::text FROM changes"));
}

PostgresStore::~PostgresStore() { StopWatching(); }

void PostgresStore::MakeTables() {
  Transact([&] {
    Run("SELECT pg_advisory_xact_lock($1::text::bigint)", {std::to_string(SCHEMA_LOCK)});
    SendCommand("CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
    const std::optional<std::string> found = Find("SELECT version::text FROM schema_version");
    const int version = found ? std::stoi(*found) : 0;
    if (version > SCHEMA_VERSION) {
      throw StoreRefused("The database's tables are of version " + *found + ", and this server knows them up to " +
                         std::to_string(SCHEMA_VERSION) + ": run a later server on it");
    }
    if (version < 1) {
      SendCommand("CREATE TABLE leaves (name bytea PRIMARY KEY, value bytea NOT NULL)");
      SendCommand("CREATE TABLE counters (name text PRIMARY KEY, value bigint NOT NULL)");
      SendCommand("CREATE TABLE sessions (id bytea PRIMARY KEY, owner bytea NOT NULL)");
      SendCommand(
          "CREATE TABLE credentials (provider bytea, secret_hash bytea, owner bytea NOT NULL,"
          " PRIMARY KEY (provider, secret_hash), UNIQUE (owner, provider))");
      SendCommand("CREATE TABLE files (path bytea PRIMARY KEY, metadata bytea NOT NULL, data bytea NOT NULL)");
    }
    // Each later version upgrades the one before it here, in its turn.
    if (version < 2) {
      SendCommand(
          "CREATE TABLE changes (id bigserial PRIMARY KEY, origin text NOT NULL, places bytea NOT NULL,"
          " made timestamptz NOT NULL DEFAULT now())");
      SendCommand("CREATE TABLE paces (name bytea PRIMARY KEY, full_at bigint NOT NULL)");
    }
    if (!found) {
      Run("INSERT INTO schema_version VALUES ($1::text::integer)", {std::to_string(SCHEMA_VERSION)});
    } else if (version < SCHEMA_VERSION) {
      Run("UPDATE schema_version SET version = $1::text::integer", {std::to_string(SCHEMA_VERSION)});
    }
  });
}

void PostgresStore::SendCommand(const char* text) {
  if (results.size() >= MOST_SENT) Wait();
  if (PQsendQueryParams(connection.get(), text, 0, nullptr, nullptr, nullptr, nullptr, 1) != 1) {
    Fail(connection.get(), nullptr);
  }
  results.push_back(nullptr);
  ++sent;
}

void PostgresStore::Send(SqlText sql, Values values) {
  // The statement and its preparation together, so that a wait for more room does not split them.
  if (results.size() + 2 > MOST_SENT) Wait();
  pg_conn* on = connection.get();
  // Each statement is parsed and planned once on the connection, where it is first sent.
  auto found = prepared.find(sql.text);
  if (found == prepared.end()) {
    found = prepared.emplace(sql.text, "s" + std::to_string(++preparations)).first;
    if (PQsendPrepare(on, found->second.c_str(), sql.text, static_cast<int>(values.size()), nullptr) != 1) {
      prepared.erase(found);
      Fail(on, nullptr);
    }
    results.push_back(sql.text);
  }
  const Parameters parameters(values);
  if (PQsendQueryPrepared(on, found->second.c_str(), static_cast<int>(values.size()), parameters.bytes.data(),
                          parameters.lengths.data(), parameters.formats.data(), 1) != 1) {
    Fail(on, nullptr);
  }
  results.push_back(nullptr);
  ++sent;
}

std::vector<std::vector<PostgresStore::Row>> PostgresStore::Wait() {
  pg_conn* on = connection.get();
  const int count = std::exchange(sent, 0);
  const std::vector<const char*> coming = std::exchange(results, {});
  // Told only when every result has come without a failure.
  const std::vector<Deferred> toTell = std::exchange(deferred, {});
  if (coming.empty()) return {};
  if (PQpipelineSync(on) != 1) Fail(on, nullptr);
  std::vector<std::vector<Row>> rows(static_cast<size_t>(count));
  Result failure;
  bool isBroken = false;
  // Every result is read, also after a failure, which PostgreSQL answers by skipping the rest up to the sync.
  for (size_t i = 0, statement = 0; i < coming.size() && !isBroken; ++i) {
    Result last;
    for (PGresult* next; (next = PQgetResult(on)) != nullptr;) last.reset(next);
    if (!last) {
      isBroken = true;
      break;
    }
    const ExecStatusType status = PQresultStatus(last.get());
    // A preparation skipped after a failure, or failed, is made again when its statement is next sent.
    if (coming[i] && status != PGRES_COMMAND_OK) prepared.erase(coming[i]);
    if (status == PGRES_TUPLES_OK) {
      rows[statement] = RowsOf(last.get());
    } else if (status != PGRES_COMMAND_OK && status != PGRES_PIPELINE_ABORTED && !failure) {
      failure = std::move(last);
    }
    if (!coming[i]) ++statement;
  }
  if (!isBroken) {
    const Result sync(PQgetResult(on));
    isBroken = !sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;
  }
  if (failure) Fail(on, failure.get());
  if (isBroken) {
    if (PQstatus(on) != CONNECTION_OK) Fail(on, nullptr);
    throw StoreTrouble("The database's answers did not follow its statements.");
  }
  for (const Deferred& deletion : toTell) {
    std::vector<std::string> deleted;
    for (int i = deletion.first; i < deletion.first + deletion.count; ++i) {
      auto& found = rows[static_cast<size_t>(i)];
      if (!found.empty()) deleted.push_back(std::move(found.front().front()));
    }
    deletion.then(std::move(deleted));
  }
  return rows;
}

std::vector<PostgresStore::Row> PostgresStore::Run(SqlText sql, Values values) {
  Send(sql, values);
  return std::move(Wait().back());
}

std::vector<PostgresStore::Row> PostgresStore::RunOn(pg_conn* on, SqlText sql, Values values) {
  const Parameters parameters(values);
  const Result result(PQexecParams(on, sql.text, static_cast<int>(values.size()), nullptr, parameters.bytes.data(),
                                   parameters.lengths.data(), parameters.formats.data(), 1));
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(on, result.get());
  return RowsOf(result.get());
}

std::optional<std::string> PostgresStore::Find(SqlText sql, Values values) {
  std::vector<Row> rows = Run(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void PostgresStore::Transact(const std::function<void()>& work) {
  RememberingFiles([&] { TransactHere(work); });
}

void PostgresStore::TransactHere(const std::function<void()>& work) {
  const bool isNested = depth > 0;
  if (isNested && PQstatus(connection.get()) != CONNECTION_OK) {
    throw std::runtime_error("The transaction around this one was rolled back.");
  }
  if (!isNested) {
    // A connection that the database lost is made again before a transaction, never within one.
    Reconnect();
    held.clear();
    isAlone = std::exchange(nextIsAlone, false);
    // Done again, it is given the turns of its first time.
    turnsGiven = isAlone ? std::exchange(turnsTaken, {}) : std::vector<bool>();
    turnsTaken.clear();
    turnsGivenSoFar = 0;
    filesWritten.clear();
  }
  // What is yet to be told is of the transaction around this one, which a rollback of this one must not forget.
  if (isNested) Settle();
  SendCommand(isNested ? "SAVEPOINT within" : "BEGIN");
  ++depth;
  const ScopeGuard leave([this] { --depth; });
  // Above every place: shared by all, but by a transaction done again, which holds it alone.
  if (!isNested) Take("", isAlone);
  // Undoes what it did, and forgets the places it took, which the database lets go with it.
  const auto rollBack = [this, isNested] {
    // Nothing of what was undone is told.
    deferred.clear();
    try {
      if (isNested) {
        SendCommand("ROLLBACK TO within");
        SendCommand("RELEASE within");
      } else {
        SendCommand("ROLLBACK");
      }
      Wait();
    } catch (...) {
      // The failure that counts is the first.
    }
    if (!isNested) return held.clear();
    std::erase_if(held, [this](const auto& place) { return place.second.depth >= depth; });
  };
  try {
    work();
    // The other servers forget what they worked out of the files it wrote.
    if (!isNested && !filesWritten.empty()) {
      std::string lines;
      for (const std::string& path : filesWritten) lines += FILE_LINE + path + '\n';
      NoteChange(lines);
    }
    // Where all that it sent has been answered, as after reads alone, its end cannot fail but with the connection:
    // it is read with what comes next.
    const bool isAnswered = isNested && results.empty();
    SendCommand(isNested ? "RELEASE within" : "COMMIT");
    if (!isAnswered) Wait();
    if (!isNested) return held.clear();
    for (auto& [place, holding] : held) holding.depth = std::min(holding.depth, depth - 1);
  } catch (const StoreRetry&) {
    rollBack();
    // Only the outermost starts again.
    if (!isNested) nextIsAlone = true;
    throw;
  } catch (...) {
    rollBack();
    throw;
  }
}

void PostgresStore::Reconnect() {
  if (PQstatus(connection.get()) == CONNECTION_OK) return;
  sent = 0;
  results.clear();
  // The new connection has none of the old one's statements.
  prepared.clear();
  PQreset(connection.get());
  if (PQstatus(connection.get()) != CONNECTION_OK) Fail(connection.get(), nullptr);
  if (PQenterPipelineMode(connection.get()) != 1) Fail(connection.get(), nullptr);
}

void PostgresStore::LockPlace(const std::string& place, bool isExclusive) {
  if (depth == 0 || isAlone) return;
  // Held already, or held alone above.
  for (size_t end = place.find('/'); end != std::string::npos; end = place.find('/', end + 1)) {
    const auto above = held.find(place.substr(0, end));
    if (above != held.end() && above->second.isExclusive) return;
  }
  if (const auto found = held.find(place); found != held.end() && (found->second.isExclusive || !isExclusive)) return;
  for (size_t end = place.find('/'); end != std::string::npos; end = place.find('/', end + 1)) {
    Take(place.substr(0, end), false);
  }
  Take(place, isExclusive);
}

void PostgresStore::Take(const std::string& place, bool isExclusive) {
  const auto found = held.find(place);
  if (found != held.end() && (found->second.isExclusive || !isExclusive)) return;
  const std::string lock = LockOf(lockScope + place);
  if (held.empty() || place > held.rbegin()->first) {
    // In order: it may wait.
    Send(isExclusive ? SqlText("SELECT pg_advisory_xact_lock($1::text::bigint)")
                     : SqlText("SELECT pg_advisory_xact_lock_shared($1::text::bigint)"),
         {lock});
  } else if (Run(isExclusive ? SqlText("SELECT pg_try_advisory_xact_lock($1::text::bigint)::text")
                             : SqlText("SELECT pg_try_advisory_xact_lock_shared($1::text::bigint)::text"),
                 {lock})
                 .at(0)
                 .at(0) != "true") {
    throw StoreRetry();
  }
  held[place] = {.isExclusive = isExclusive || (found != held.end() && found->second.isExclusive), .depth = depth};
}

void PostgresStore::LockLeaves(std::string_view row, bool isExclusive) {
  // A leaf deeper than a place is of the place above it, which is then taken whole.
  LockPlace(PlaceOf(TREE_PLACE, row), isExclusive || KeysOf(row) > PLACE_DEPTH);
}

void PostgresStore::WroteFile(std::string_view path) {
  FileWritten(path);
  // A path holds no line break, as a key of the tree does not.
  if (path.find('\n') == std::string_view::npos && std::ranges::find(filesWritten, path) == filesWritten.end()) {
    filesWritten.emplace_back(path);
  }
}

void PostgresStore::LockFiles(std::string_view path) { LockPlace(PlaceOf(FILES_PLACE, path), true); }

void PostgresStore::LockCredential(std::string_view key) {
  LockPlace(std::string(CREDENTIALS_PLACE) + "/" + Hex(key), true);
}

void PostgresStore::TakeLeaves(std::string_view row, Access access) {
  if (access == Access::Write || locksReads) LockLeaves(row, true);
}

void PostgresStore::TakeCounter(std::string_view counter) {
  LockPlace(std::string(COUNTERS_PLACE) + "/" + Hex(counter), true);
}

void PostgresStore::TakeCredentialsOf(std::string_view user) { LockCredential(user); }

void PostgresStore::TakeCredential(std::string_view provider, std::string_view secretHash) {
  LockCredential(std::string(provider) + '\0' + std::string(secretHash));
}

void PostgresStore::TakeFile(std::string_view path, Access access) {
  if (access == Access::Write || locksReads) LockFiles(path);
}

void PostgresStore::NoteChange(std::string_view change) {
  // Held until the commit, so that the changes are numbered in the order of their commits.
  LockPlace(CHANGES_PLACE, true);
  // Sent by the database once the transaction is committed, and not at all if it is rolled back.
  Send(
      "WITH noted AS (INSERT INTO changes (origin, places) VALUES ($1, $2) RETURNING id)"
      " SELECT pg_notify($3, id::text) FROM noted",
      {origin, change, CHANGES_CHANNEL});
  if (++changesNoted % PRUNE_EVERY == 0) {
    Send("DELETE FROM changes WHERE made < now() - $1::text::interval", {CHANGES_KEPT});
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
      if (row[1] == origin) continue;
      // The lines of files are the store's own; the rest are the server's.
      std::string places;
      for (size_t start = 0, end; (end = row[2].find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(row[2]).substr(start, end + 1 - start);
        if (line.starts_with(FILE_LINE)) {
          FileWrittenElsewhere(line.substr(1, line.size() - 2));
        } else {
          places += line;
        }
      }
      if (!places.empty()) changes.push_back(std::move(places));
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
  if (turnsGivenSoFar < turnsGiven.size()) {
    turnsTaken.push_back(turnsGiven[turnsGivenSoFar]);
    return turnsGiven[turnsGivenSoFar++];
  }
  if (!turns || PQstatus(turns.get()) != CONNECTION_OK) {
    // Kept once it is ready, so that one that fails on the way is made again whole.
    std::unique_ptr<pg_conn, Release> made(PQconnectdb(address.c_str()));
    if (!made) throw StoreTrouble("There is no memory for a connection to PostgreSQL.");
    if (PQstatus(made.get()) != CONNECTION_OK) Fail(made.get(), nullptr);
    PQsetNoticeProcessor(made.get(), [](void*, const char*) {}, nullptr);
    // A turn is no answer that the server gave: should the database stop before it has written the last few to its
    // disk, those players have a turn or two more. So the turns do not wait for the disk.
    RunOn(made.get(), "SET synchronous_commit = off", {});
    // As `RateLimit::Take`: when the pace is full again, moved on by one interval for each turn taken; a clock set
    // back starts it from now. Prepared once a connection.
    const Result prepared(
        PQprepare(made.get(), TAKE_TURN,
                  "INSERT INTO paces AS p VALUES ($1, $2::text::bigint + $3::text::bigint)"
                  " ON CONFLICT (name) DO UPDATE SET full_at = (CASE WHEN p.full_at - $2::text::bigint >"
                  " $4::text::bigint THEN $2::text::bigint ELSE GREATEST(p.full_at, $2::text::bigint) END)"
                  " + $3::text::bigint"
                  " WHERE (CASE WHEN p.full_at - $2::text::bigint > $4::text::bigint THEN $2::text::bigint"
                  " ELSE GREATEST(p.full_at, $2::text::bigint) END) + $3::text::bigint <="
                  " $2::text::bigint + $4::text::bigint"
                  " RETURNING 1",
                  4, nullptr));
    if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) Fail(made.get(), prepared.get());
    turns = std::move(made);
  }
  const std::string at = std::to_string(now);
  const std::string interval = std::to_string(intervalMs);
  const std::string most = std::to_string(int64_t{burst} * intervalMs);
  const Parameters parameters({pace, at, interval, most});
  const Result result(PQexecPrepared(turns.get(), TAKE_TURN, 4, parameters.bytes.data(), parameters.lengths.data(),
                                     parameters.formats.data(), 1));
  if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK) Fail(turns.get(), result.get());
  const bool taken = PQntuples(result.get()) > 0;
  // Those whose turns have all come back are as if they had never taken one.
  if (now >= nextSweep) {
    nextSweep = now + 60'000;
    RunOn(turns.get(), "DELETE FROM paces WHERE full_at < $1::text::bigint", {at});
  }
  if (depth > 0) turnsTaken.push_back(taken);
  return taken;
}

void PostgresStore::StopWatching() {
  isWatching = false;
  if (watcher.joinable()) watcher.join();
}

bool PostgresStore::DeleteLeaf(std::string_view name) { return !DeleteLeavesNamed({std::string(name)}).empty(); }

std::vector<std::string> PostgresStore::DeleteLeavesNamed(const std::vector<std::string>& names) {
  // Each is a leaf above what is then written, whose place that takes, shared: only a leaf as deep as a place's own
  // lies in it.
  for (const std::string& name : names) LockLeaves(name, false);
  for (const std::string& name : names) Send(statements.deleteLeaf, {name});
  std::vector<std::string> deleted;
  for (std::vector<Row>& rows : Wait()) {
    if (!rows.empty()) deleted.push_back(std::move(rows.front().front()));
  }
  return deleted;
}

void PostgresStore::DeleteLeavesNamedThen(const std::vector<std::string>& names,
                                          std::function<void(std::vector<std::string>)> then) {
  for (const std::string& name : names) LockLeaves(name, false);
  // Sent together, so that a wait for more room among those sent does not split them.
  if (results.size() + 2 * names.size() > MOST_SENT) Wait();
  const int first = sent;
  for (const std::string& name : names) Send(statements.deleteLeaf, {name});
  deferred.push_back({first, static_cast<int>(names.size()), std::move(then)});
}

void PostgresStore::Settle() {
  if (!deferred.empty()) Wait();
}

void PostgresStore::KeepBackups(const std::filesystem::path&, std::chrono::seconds, int) {
  throw std::invalid_argument(
      "A PostgreSQL database is backed up with PostgreSQL's own tools, such as pg_dump; see docs/server.md");
}

}  // namespace velmora::server
