#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/ownership/scope_guard.h"
#include "server/database/tree_store.h"
#include "server/sql/sql_database.h"
#include "server/sql/sqlite_store.h"

namespace velmora::server {
namespace {

struct Folder {
  Folder() : path(std::filesystem::temp_directory_path() / ("sql_database_test_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// Commits that write far more than the log holds before it is folded back, with a pause now and then as a server's
// have: it is folded back beside them and starts again, and what was committed is all there when the file is opened
// again.
TEST(SqlDatabase, FoldsItsLogBackOnAThreadOfItsOwnAndKeepsEveryCommit) {
  Folder folder;
  const auto file = folder.path / "store.sqlite";
  constexpr int COMMITS = 3000;
  const std::string value(4000, 'v');
  {
    SqlDatabase sql(file);
    sql.Run("CREATE TABLE rows (id TEXT PRIMARY KEY, value BLOB)");
    uintmax_t largestLog = 0;
    for (int i = 0; i < COMMITS; ++i) {
      sql.Transact([&] { sql.Run("INSERT INTO rows VALUES (?, ?)", {std::to_string(i), value}); });
      if (i % 100 == 99) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::error_code missing;
      const uintmax_t log = std::filesystem::file_size(file.string() + "-wal", missing);
      if (!missing) largestLog = std::max(largestLog, log);
    }
    for (int wait = 0; wait < 100 && sql.CheckpointsDone() == 0; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GT(sql.CheckpointsDone(), 0);
    // Some fifty megabytes went through the log, which the thread folds back after every thousand pages of four
    // kilobytes. A thread kept from a processor by a busy machine can fall behind, so the bound is the one that the
    // commits keep themselves: past sixteen thousand pages they fold the log back in place of the thread.
    EXPECT_GT(largestLog, uintmax_t{4} << 20);
    EXPECT_LT(largestLog, uintmax_t{68} << 20);
  }
  SqlDatabase again(file);
  EXPECT_EQ(again.Find("SELECT COUNT(*) FROM rows"), std::to_string(COMMITS));
}

// Bytes of the file's middle overwritten, as a failing disk or a careless copy would.
void Damage(const std::filesystem::path& file, size_t bytes) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
  stream << std::string(bytes, '\x5a');
}

void Fill(SqlDatabase& sql, int rows) {
  sql.Run("CREATE TABLE IF NOT EXISTS rows (id TEXT PRIMARY KEY, value BLOB)");
  sql.Transact([&] {
    for (int i = 0; i < rows; ++i) sql.Run("INSERT OR REPLACE INTO rows VALUES (?, ?)", {std::to_string(i), "value"});
  });
}

// The store opens only what it can serve from: an empty or damaged file is refused, named, and left as it was for
// whoever mends it; a missing one is a new world.
TEST(SqlDatabase, RefusesAnEmptyOrDamagedFileAndNamesIt) {
  Folder folder;
  const auto file = folder.path / "store.sqlite";
  EXPECT_EQ(SqlDatabase::CheckFile(file), "");
  {
    SqlDatabase sql(file);
    Fill(sql, 5000);
  }
  EXPECT_EQ(SqlDatabase::CheckFile(file), "");
  const auto bytes = std::filesystem::file_size(file);

  Damage(file, 2000);
  EXPECT_THAT(SqlDatabase::CheckFile(file), testing::StartsWith("is damaged"));
  EXPECT_THAT([&] { SqlDatabase refused(file); },
              testing::ThrowsMessage<StoreRefused>(testing::HasSubstr(file.string() + " is damaged")));
  EXPECT_EQ(std::filesystem::file_size(file), bytes);

  std::filesystem::resize_file(file, 0);
  EXPECT_THAT([&] { SqlDatabase refused(file); },
              testing::ThrowsMessage<StoreRefused>(testing::StrEq(file.string() + " is empty")));
  const auto aside = SqlDatabase::MoveAside(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(aside));
}

// A new world that the disk has no room to begin leaves no file behind (here every file the process writes is
// limited to no bytes, as a full disk would have it): the next start, with room again, begins it as new, where an
// empty file left by the first would be refused as a lost world.
TEST(SqlDatabase, ANewWorldThatCannotBeBegunLeavesNoFile) {
  Folder folder;
  const auto file = folder.path / "store.sqlite";
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  {
    rlimit none = limit;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    const ScopeGuard restore([&] {
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, oldHandler);
    });
    EXPECT_THROW(SqlDatabase unmade(file), std::exception);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));
  SqlDatabase sql(file);
  Fill(sql, 10);
  EXPECT_EQ(SqlDatabase::CheckFile(file), "");
}

// Backups are taken while the store is written, each whole and sound; only the newest are kept, and one of them put
// back in place of a damaged file serves what it held.
TEST(SqlDatabase, BacksItselfUpWhileWrittenAndABackupRestoresIt) {
  Folder folder;
  const auto file = folder.path / "store.sqlite";
  const auto backups = folder.path / "backups";
  {
    SqlDatabase sql(file);
    Fill(sql, 100);
    sql.KeepBackups(backups, std::chrono::seconds(1), 2);
    for (int round = 0; round < 30 && sql.BackupsTaken() < 3; ++round) {
      Fill(sql, 100 + round * 50);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(sql.BackupsTaken(), 3);
  }
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(backups)) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 2u);
  std::ranges::sort(kept);
  for (const auto& backup : kept) EXPECT_EQ(SqlDatabase::CheckFile(backup), "") << backup;

  Damage(file, 2000);
  EXPECT_THROW(SqlDatabase::Restore(file, folder.path / "elsewhere.sqlite"), StoreRefused);
  SqlDatabase::Restore(kept.back(), file);
  SqlDatabase restored(file);
  EXPECT_GE(std::stoi(*restored.Find("SELECT COUNT(*) FROM rows")), 100);
  // What it replaced is kept beside it.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    aside += entry.path().filename().string().starts_with("store.sqlite.aside-") ? 1 : 0;
  }
  EXPECT_EQ(aside, 1);
}

// A leaf on the way to what is written turns into an object, also when many members are written at once, the first of
// them a deletion.
TEST(TreeStore, ALeafAboveWhatIsWrittenTurnsIntoAnObject) {
  Folder folder;
  SqliteStore store(folder.path / "store.sqlite");
  TreeStore tree(store);
  tree.Set(TreePath("a"), 1);
  tree.Set(TreePath("p"), 5);
  tree.TakeChanges();
  tree.Update(TreePath("a/b"), {{"x", 1}, {"y", 2}});
  tree.Update(TreePath("p"), {{"m", nullptr}, {"n", 3}});
  EXPECT_EQ(tree.Get(TreePath()), Json::parse(R"({"a": {"b": {"x": 1, "y": 2}}, "p": {"n": 3}})"));
  std::vector<std::string> changed;
  for (const TreePath& change : tree.TakeChanges()) changed.push_back(change.Text());
  EXPECT_THAT(changed, testing::UnorderedElementsAre("a", "a/b/x", "a/b/y", "p", "p/m", "p/n"));
}

// A world's file goes on from the keys that it has pushed, which its counter holds as text.
TEST(TreeStore, APushGoesOnFromTheKeysThatTheFileHasPushed) {
  Folder folder;
  const std::filesystem::path file = folder.path / "store.sqlite";
  {
    SqlDatabase sql(file);
    sql.Run("CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    sql.Run("INSERT INTO counters VALUES ('push', 41)");
  }
  SqliteStore store(file);
  TreeStore tree(store);
  EXPECT_EQ(tree.Push(TreePath("list"), 1), "k000000000000042");
  EXPECT_EQ(tree.Push(TreePath("list"), 2), "k000000000000043");
}

}  // namespace
}  // namespace velmora::server
