#include "server/sql/sql_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "core/log/vortisan_logger.h"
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

// Failures of the file or the disk beneath it, rather than of a statement.
bool IsTrouble(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

// The time on the machine's clock, in UTC, for names of files that sort by it: 20270101-011500-123.
std::string FileStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(milliseconds));
  return text;
}

void OwnerOnly(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return file.string() + std::string(suffix);
}

SqlDatabase::Row ReadRow(sqlite3_stmt* statement) {
  SqlDatabase::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

// A connection let go while one of its statements still stands (as when opening fails halfway) is closed once the
// last of them is finalized, where a plain close would refuse and leave it open for good.
void SqlDatabase::Release::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void SqlDatabase::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlDatabase::SqlDatabase(const std::filesystem::path& file) {
  // An empty or damaged world would be served as a new one, and its backups soon replaced by copies of it.
  if (const std::string problem = CheckFile(file); !problem.empty()) throw StoreRefused(file.string() + " " + problem);
  // A new world that cannot be begun, as on a full disk, leaves no empty file behind: the next start would refuse it
  // as a world that was lost, where there was none yet.
  ScopeGuard unmade;
  if (!std::filesystem::exists(file)) {
    unmade = ScopeGuard([this, file] {
      connection.reset();
      std::error_code ignored;
      for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(file, part), ignored);
    });
  }
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();
  OwnerOnly(file);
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
  unmade.Dismiss();
}

SqlDatabase::~SqlDatabase() {
  backups.reset();
  if (connection) sqlite3_wal_hook(connection.get(), nullptr, nullptr);
  checkpoints.reset();
}

std::string SqlDatabase::CheckFile(const std::filesystem::path& file) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(file, missing);
  if (missing) return std::filesystem::exists(file) ? "cannot be read: " + missing.message() : "";
  if (size == 0) return "is empty";
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, Release> checked(opened);
  if (status != SQLITE_OK) return "cannot be opened: " + std::string(sqlite3_errmsg(opened));
  sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
  // A file that another holds for the moment is not a damaged one.
  const auto isHeld = [&] {
    const int code = sqlite3_errcode(opened);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
  };
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(opened, "PRAGMA quick_check(5)", -1, &prepared, nullptr) != SQLITE_OK) {
    return isHeld() ? "" : "is damaged: " + std::string(sqlite3_errmsg(opened));
  }
  const std::unique_ptr<sqlite3_stmt, Release> statement(prepared);
  std::string found;
  int stepped = SQLITE_ROW;
  while ((stepped = sqlite3_step(prepared)) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    if (line && std::string_view(line) != "ok") found += (found.empty() ? "" : "; ") + std::string(line);
  }
  if (stepped != SQLITE_DONE) return isHeld() ? "" : "is damaged: " + std::string(sqlite3_errmsg(opened));
  return found.empty() ? "" : "is damaged: " + found;
}

std::filesystem::path SqlDatabase::MoveAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = WithSuffix(file, ".aside-" + FileStamp());
  std::filesystem::rename(file, aside);
  for (const char* part : {"-wal", "-shm"}) {
    std::error_code missing;
    std::filesystem::rename(WithSuffix(file, part), WithSuffix(aside, part), missing);
  }
  return aside;
}

void SqlDatabase::Restore(const std::filesystem::path& backup, const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(backup)) throw StoreRefused(backup.string() + " is missing");
  if (const std::string problem = CheckFile(backup); !problem.empty()) {
    throw StoreRefused(backup.string() + " " + problem);
  }
  const std::filesystem::path restoring = WithSuffix(file, ".restoring");
  std::filesystem::copy_file(backup, restoring, std::filesystem::copy_options::overwrite_existing);
  OwnerOnly(restoring);
  if (std::filesystem::exists(file)) MoveAside(file);
  std::filesystem::rename(restoring, file);
}

// Takes a backup now and then every interval, until it is stopped.
class SqlDatabase::Backups {
 public:
  Backups(std::filesystem::path file, std::filesystem::path folder, std::chrono::seconds interval, int keep)
      : file(std::move(file)), folder(std::move(folder)), interval(interval), keep(keep), thread([this] { Run(); }) {}

  ~Backups() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  int64_t Taken() const {
    const std::lock_guard lock(mutex);
    return taken;
  }

 private:
  static constexpr char PREFIX[] = "server-";
  static constexpr char SUFFIX[] = ".db";

  void Run() {
    // Open for as long as the store is: a connection that closes while another writes could take the write-ahead log
    // away from under it, and what was written after would be lost with the process.
    sqlite3* opened = nullptr;
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, Release> source(opened);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    int persist = 1;
    sqlite3_file_control(opened, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    for (std::unique_lock lock(mutex); !isStopping;) {
      lock.unlock();
      try {
        TakeOne(opened);
        lock.lock();
        ++taken;
      } catch (const std::exception& failure) {
        VortisanLogger::LogError(std::string("The store could not be backed up: ") + failure.what());
        lock.lock();
      }
      wake.wait_for(lock, interval, [this] { return isStopping; });
    }
  }

  void TakeOne(sqlite3* source) {
    std::filesystem::create_directories(folder);
    RemoveUnfinished();
    const std::string name = PREFIX + FileStamp() + SUFFIX;
    const std::filesystem::path partial = folder / (name + ".partial");
    {
      sqlite3* copy = nullptr;
      sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      const std::unique_ptr<sqlite3, Release> to(copy);
      // In one step: one read of the write-ahead log's snapshot, which writers go on beside.
      sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
      if (!backup) throw std::runtime_error(sqlite3_errmsg(copy));
      const int stepped = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (stepped != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(stepped));
    }
    OwnerOnly(partial);
    if (const std::string problem = CheckFile(partial); !problem.empty()) {
      std::filesystem::remove(partial);
      throw std::runtime_error("its copy " + problem);
    }
    std::filesystem::rename(partial, folder / name);
    VortisanLogger::LogMessage("Backed up the store to " + (folder / name).string());
    // The names sort by their time.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string found = entry.path().filename().string();
      if (found.starts_with(PREFIX) && found.ends_with(SUFFIX)) kept.push_back(entry.path());
    }
    std::ranges::sort(kept);
    for (size_t i = 0; i + keep < kept.size(); ++i) std::filesystem::remove(kept[i]);
  }

  // What a server stopped during a backup left behind.
  void RemoveUnfinished() {
    std::vector<std::filesystem::path> unfinished;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().find(".partial") != std::string::npos) unfinished.push_back(entry.path());
    }
    for (const auto& path : unfinished) std::filesystem::remove(path);
  }

  const std::filesystem::path file;
  const std::filesystem::path folder;
  const std::chrono::seconds interval;
  const size_t keep;
  mutable std::mutex mutex;
  std::condition_variable wake;
  bool isStopping = false;
  int64_t taken = 0;
  std::thread thread;
};

void SqlDatabase::KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep) {
  backups.reset();
  backups =
      std::make_unique<Backups>(sqlite3_db_filename(connection.get(), "main"), folder, interval, std::max(keep, 1));
}

int64_t SqlDatabase::BackupsTaken() const { return backups ? backups->Taken() : 0; }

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

void SqlDatabase::Fail() const {
  const std::string message = sqlite3_errmsg(connection.get());
  if (IsTrouble(sqlite3_extended_errcode(connection.get()))) throw StoreTrouble(message);
  throw std::runtime_error(message);
}

}  // namespace velmora::server
