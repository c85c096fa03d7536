#pragma once

#include <filesystem>

#include "server/sql/sql_database.h"
#include "server/store/store.h"

namespace velmora::server {

// The store in one SQLite file, the server's own: the default, for a game that holds its server and for
// `velmora-server` on one machine.
class SqliteStore final : public Store {
 public:
  // Makes the file and its tables if they are missing; throws `StoreRefused` when the file is empty or damaged.
  explicit SqliteStore(const std::filesystem::path& file);

  void Transact(const std::function<void()>& work) override {
    RememberingFiles([&] { sql.Transact(work); });
  }

  std::vector<Leaf> Leaves(std::string_view from, std::string_view to) override;
  bool HasLeaves(std::string_view from, std::string_view to) override;
  void DeleteLeaves(std::string_view from, std::string_view to) override;
  bool DeleteLeaf(std::string_view name) override;
  void InsertLeaf(std::string_view name, std::string_view value) override;
  int64_t NextCount(std::string_view counter) override;

  std::optional<std::string> SessionUser(std::string_view session) override;
  void OpenSession(std::string_view session, std::string_view user) override;
  void CloseSession(std::string_view session) override;

  std::optional<std::string> CredentialOwner(std::string_view provider, std::string_view secretHash) override;
  bool HasCredential(std::string_view user, std::string_view provider) override;
  void AddCredential(std::string_view provider, std::string_view secretHash, std::string_view user) override;
  bool RemoveCredential(std::string_view user, std::string_view provider) override;
  std::vector<std::string> Providers(std::string_view user) override;

  Usage FilesBetween(std::string_view after, std::string_view before, std::string_view except) override;
  void PutFile(std::string_view path, std::string_view metadata, std::string_view data) override;
  void SetFileMetadata(std::string_view path, std::string_view metadata) override;
  bool DeleteFile(std::string_view path) override;
  bool HasFile(std::string_view path) override;
  std::optional<std::string> FileData(std::string_view path) override;
  std::optional<std::string> FileMetadata(std::string_view path) override;

  void ReadRows(Table table, const std::function<void(const std::vector<std::string>& row)>& take) override;
  void SetCount(std::string_view counter, int64_t value) override;
  bool IsEmpty() override;

  void KeepBackups(const std::filesystem::path& folder, std::chrono::seconds interval, int keep) override {
    sql.KeepBackups(folder, interval, keep);
  }
  int64_t BackupsTaken() const override { return sql.BackupsTaken(); }

 private:
  SqlDatabase sql;
};

}  // namespace velmora::server
