#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/store.h"

namespace velmora::server {

// A store in a database of SQL, with a table for each of the store's kinds: the leaves, the counters, the sessions, the
// credentials and the files. Its reads and writes are written here once, each as a statement that the database gives
// in its own SQL; a database that several servers share also takes the place of each before the statement runs.
class SqlStore : public Store {
 public:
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

 protected:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string_view>;

  // The statements, each taking its values in the order of the function's arguments. A statement that gives a value
  // gives it as text: `nextCount` the counter's new value, `filesBetween` the number of the files and of their bytes.
  struct Statements {
    SqlText leaves;  // the name and value of each, in the order of their names
    SqlText hasLeaves;
    SqlText deleteLeaves;
    SqlText deleteLeaf;  // gives the name where there was one
    SqlText insertLeaf;
    SqlText nextCount;
    SqlText setCount;
    SqlText sessionUser;
    SqlText openSession;
    SqlText closeSession;
    SqlText credentialOwner;
    SqlText hasCredential;
    SqlText addCredential;
    SqlText removeCredential;  // gives the user where there was one
    SqlText providers;         // in order
    SqlText filesBetween;
    SqlText putFile;          // makes the file or replaces it
    SqlText setFileMetadata;  // takes the metadata, then the path
    SqlText deleteFile;       // gives the path where there was one
    SqlText hasFile;
    SqlText fileData;
    SqlText fileMetadata;
    RowReads rows;
  };
  explicit SqlStore(const Statements& statements) : statements(statements) {}

  // Runs the statement and gives its rows.
  virtual std::vector<Row> Run(SqlText sql, Values values = {}) = 0;
  // The first column of the first row.
  virtual std::optional<std::string> Find(SqlText sql, Values values = {}) = 0;
  // Runs a statement whose rows nobody reads, which a database may send ahead of its result; a failure is thrown
  // within the same transaction.
  virtual void Send(SqlText sql, Values values = {}) { Run(sql, values); }

  // The places that a statement reads or writes, taken before it runs, for the rest of the transaction. A store that
  // one server alone opens takes none.
  enum class Access { Read, Write };
  virtual void TakeLeaves(std::string_view /*row*/, Access /*access*/) {}
  virtual void TakeCounter(std::string_view /*counter*/) {}
  virtual void TakeCredentialsOf(std::string_view /*user*/) {}
  virtual void TakeCredential(std::string_view /*provider*/, std::string_view /*secretHash*/) {}
  virtual void TakeFile(std::string_view /*path*/, Access /*access*/) {}
  // Of a file written or deleted by the transaction.
  virtual void WroteFile(std::string_view path) { FileWritten(path); }

  const Statements statements;
};

}  // namespace velmora::server
