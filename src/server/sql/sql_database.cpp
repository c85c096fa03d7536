#include "server/sql/sql_database.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

#include "core/ownership/scope_guard.h"

namespace velmora::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
// As many pages as SQLite lets its log grow by before it folds it back itself, in the committing thread.
constexpr int LOG_PAGES_BEFORE_CHECKPOINT = 1000;
// A log that writes outrun for long is folded back in the committing thread after all, so that it stays bounded.
constexpr int MOST_LOG_PAGES = 16 * LOG_PAGES_BEFORE_CHECKPOINT;
// While writes go on, a passive checkpoint copies only what was committed when it began; it is tried again so often
// until it has caught up, and the log can start again from its beginning.
constexpr int CHECKPOINT_TRIES = 200;
constexpr auto BETWEEN_TRIES = std::chrono::milliseconds(5);

SqlDatabase::Row ReadRow(sqlite3_stmt* statement) {
  SqlDatabase::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

void SqlDatabase::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SqlDatabase::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlDatabase::SqlDatabase(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
  // Requests are served within a frame, so a commit must not wait for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  // Of the log's file, once it has been folded back, 16 MiB are kept.
  Run("PRAGMA journal_size_limit = 16777216");
  checkpoints = std::make_unique<Checkpoints>(file);
  // In place of SQLite's own checkpoints, which would run here.
  sqlite3_wal_hook(
      opened,
      [](void* folder, sqlite3* writer, const char* name, int pages) {
        if (pages >= MOST_LOG_PAGES) {
          sqlite3_wal_checkpoint_v2(writer, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= LOG_PAGES_BEFORE_CHECKPOINT) {
          static_cast<Checkpoints*>(folder)->Ask();
        }
        return SQLITE_OK;
      },
      checkpoints.get());
}

SqlDatabase::~SqlDatabase() {
  if (connection) sqlite3_wal_hook(connection.get(), nullptr, nullptr);
  checkpoints.reset();
}

int64_t SqlDatabase::CheckpointsDone() const { return checkpoints->Done(); }

SqlDatabase::Checkpoints::Checkpoints(const std::filesystem::path& file) : thread([this, file] { Run(file); }) {}

SqlDatabase::Checkpoints::~Checkpoints() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  wake.notify_one();
  thread.join();
}

void SqlDatabase::Checkpoints::Ask() {
  {
    const std::lock_guard lock(mutex);
    isAsked = true;
  }
  wake.notify_one();
}

int64_t SqlDatabase::Checkpoints::Done() const {
  const std::lock_guard lock(mutex);
  return done;
}

void SqlDatabase::Checkpoints::Run(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  const bool isOpen = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  const std::unique_ptr<sqlite3, Release> folder(opened);
  // A connection finds the log only once it has read the file.
  if (isOpen) sqlite3_exec(opened, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  for (std::unique_lock lock(mutex);;) {
    wake.wait(lock, [this] { return isAsked || isStopping; });
    if (isStopping) return;
    isAsked = false;
    lock.unlock();
    // Passive: whatever is being written goes on meanwhile.
    for (int tries = 0; isOpen && tries < CHECKPOINT_TRIES; ++tries) {
      int logged = 0;
      int copied = 0;
      const int status = sqlite3_wal_checkpoint_v2(folder.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
      if (status != SQLITE_OK && status != SQLITE_BUSY) break;
      if (status == SQLITE_OK && copied >= logged) break;
      lock.lock();
      const bool stops = wake.wait_for(lock, BETWEEN_TRIES, [this] { return isStopping; });
      lock.unlock();
      if (stops) return;
    }
    lock.lock();
    ++done;
  }
}

std::vector<SqlDatabase::Row> SqlDatabase::Run(Sql sql, Values values) {
  sqlite3_stmt* statement = Prepare(sql);
  const ScopeGuard rewind([statement] { sqlite3_reset(statement); });
  int index = 0;
  for (const std::string_view value : values) {
    // A null pointer would bind NULL in place of no bytes.
    const char* bytes = value.empty() ? "" : value.data();
    if (sqlite3_bind_blob64(statement, ++index, bytes, value.size(), SQLITE_STATIC) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE; rows.push_back(ReadRow(statement))) {
    if (status != SQLITE_ROW) Fail();
  }
  return rows;
}

std::optional<std::string> SqlDatabase::Find(Sql sql, Values values) {
  std::vector<Row> rows = Run(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void SqlDatabase::Transact(const std::function<void()>& work) {
  const bool isNested = depth > 0;
  // A failure such as a full disk can roll back the whole transaction; what would follow it must not commit alone.
  if (isNested && sqlite3_get_autocommit(connection.get())) {
    throw std::runtime_error("The transaction around this one was rolled back.");
  }
  isNested ? Run("SAVEPOINT within") : Run("BEGIN");
  ++depth;
  const ScopeGuard leave([this] { --depth; });
  try {
    work();
    isNested ? Run("RELEASE within") : Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection.get(), isNested ? "ROLLBACK TO within; RELEASE within" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
    throw;
  }
}

sqlite3_stmt* SqlDatabase::Prepare(Sql sql) {
  auto& statement = statements[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    statement.reset(prepared);
  }
  return statement.get();
}

void SqlDatabase::Fail() const { throw std::runtime_error(sqlite3_errmsg(connection.get())); }

}  // namespace velmora::server
