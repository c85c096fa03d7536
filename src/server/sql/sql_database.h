#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::server {

// The server's one file. Every value is a string of bytes and is bound, never spliced in. Failures throw.
//
// A commit is written to the file's log and not waited for on the disk, which a killed process cannot lose. The log is
// folded back into the file by a thread of its own once it has grown by a thousand pages, so that no request waits for
// that and the disk behind it; only a log that writes outrun by sixteen times as much is folded back by the writer.
class SqlDatabase {
 public:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string_view>;

  using Sql = SqlText;

  // Makes the file if it is missing. Only the user can read it. Checks the file first, and throws `StoreRefused`,
  // naming it, when it is empty or damaged.
  explicit SqlDatabase(const std::filesystem::path& file);
  ~SqlDatabase();

  // Empty when the file is sound, or else what is wrong with it. A missing file is sound.
  static std::string CheckFile(const std::filesystem::path& file);
  // Moves the file and its log aside, beside it under a name that tells when, and gives that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
  // Puts a copy of the backup in place of the file, whose former contents are moved aside. Throws `StoreRefused` when
  // the backup is not sound, and leaves the file as it was.
  static void Restore(const std::filesystem::path& backup, const std::filesystem::path& file);

  // Copies the whole store into the folder now and then every `interval`, while it serves, on a thread and a
  // connection of its own; each copy is checked, and the newest `keep` are kept.
  void KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep);
  // How many backups have been taken so far.
  int64_t BackupsTaken() const;

  std::vector<Row> Run(Sql sql, Values values = {});
  // The first column of the first row.
  std::optional<std::string> Find(Sql sql, Values values = {});
  // Keeps all that `work` changes or, if it throws, none of it. Within another transaction it is a savepoint of
  // that one: what it keeps is committed with the rest, and it fails at once where that one has been lost.
  void Transact(const std::function<void()>& work);
  // How many times the log has been folded back so far.
  int64_t CheckpointsDone() const;

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  // Folds the log back into the file, with a connection of its own, whenever asked, until asked to stop.
  class Checkpoints {
   public:
    explicit Checkpoints(const std::filesystem::path& file);
    ~Checkpoints();
    void Ask();
    int64_t Done() const;

   private:
    void Run(const std::filesystem::path& file);

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool isAsked = false;
    bool isStopping = false;
    int64_t done = 0;
    std::thread thread;
  };

  class Backups;

  sqlite3_stmt* Prepare(Sql sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, Release> connection;
  // Transactions under way, the outermost first.
  int depth = 0;
  // By the literal's address, which names one statement without reading its text; a text written twice is merely
  // prepared twice.
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements;
  // Stopped before the connection closes, which folds in what is left.
  std::unique_ptr<Checkpoints> checkpoints;
  std::unique_ptr<Backups> backups;
};

}  // namespace velmora::server
