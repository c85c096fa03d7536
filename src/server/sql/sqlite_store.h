#pragma once

#include <filesystem>

#include "server/sql/sql_database.h"
#include "server/store/sql_store.h"

namespace velmora::server {

// The store in one SQLite file, the server's own: the default, for a game that holds its server and for
// `velmora-server` on one machine.
class SqliteStore final : public SqlStore {
 public:
  // Makes the file and its tables if they are missing; throws `StoreRefused` when the file is empty or damaged.
  explicit SqliteStore(const std::filesystem::path& file);

  void Transact(const std::function<void()>& work) override {
    RememberingFiles([&] { sql.Transact(work); });
  }

  void KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep) override {
    sql.KeepBackups(folder, interval, keep);
  }
  int64_t BackupsTaken() const override { return sql.BackupsTaken(); }

 private:
  std::vector<Row> Run(SqlText statement, Values values = {}) override { return sql.Run(statement, values); }
  std::optional<std::string> Find(SqlText statement, Values values = {}) override {
    return sql.Find(statement, values);
  }

  static const Statements STATEMENTS;

  SqlDatabase sql;
};

}  // namespace velmora::server
