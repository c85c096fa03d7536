#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

  // Only a literal can be a statement.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  // Makes the file if it is missing. Only the user can read it.
  explicit SqlDatabase(const std::filesystem::path& file);
  ~SqlDatabase();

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
};

}  // namespace velmora::server
