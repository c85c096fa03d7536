/*
 * Carries out the store's operations by the same steps: take the place that the statement touches,
 * then run the statement with its values bound in the order of its placeholders. `Run` serves
 * where all rows are wanted, `Find` where one value or the mere presence of a row is the answer,
 * and `Send` where nothing is read back. The place has to come first, since what is read before it
 * is taken could be changed by another server before the transaction ends.
 */
#include "server/store/sql_store.h"

#include <string>

namespace velmora::server {

std::vector<Store::Leaf> SqlStore::Leaves(std::string_view from, std::string_view to) {
  // Only `from` is passed on, so an override has to tell the place of the whole range from its
  // first name.
  TakeLeaves(from, Access::Read);
  std::vector<Leaf> leaves;
  for (auto& row : Run(statements.leaves, {from, to})) {
    leaves.push_back({std::move(row[0]), std::move(row[1])});
  }
  return leaves;
}

bool SqlStore::HasLeaves(std::string_view from, std::string_view to) {
  TakeLeaves(from, Access::Read);
  return Find(statements.hasLeaves, {from, to}).has_value();
}

void SqlStore::DeleteLeaves(std::string_view from, std::string_view to) {
  TakeLeaves(from, Access::Write);
  Send(statements.deleteLeaves, {from, to});
}

bool SqlStore::DeleteLeaf(std::string_view name) {
  TakeLeaves(name, Access::Write);
  // The statement returns the name of a row it deleted, so one statement both deletes and tells
  // whether there was anything to delete.
  return Find(statements.deleteLeaf, {name}).has_value();
}

void SqlStore::InsertLeaf(std::string_view name, std::string_view value) {
  TakeLeaves(name, Access::Write);
  Send(statements.insertLeaf, {name, value});
}

int64_t SqlStore::NextCount(std::string_view counter) {
  TakeCounter(counter);
  // The result is used unchecked because the statement must give a row, whether it inserts the
  // counter or raises it.
  return std::stoll(*Find(statements.nextCount, {counter}));
}

void SqlStore::SetCount(std::string_view counter, int64_t value) {
  TakeCounter(counter);
  // The number's text is a temporary that lives only until `Send` returns; an override that puts
  // the statement off has to copy the values first.
  Send(statements.setCount, {counter, std::to_string(value)});
}

// A session's id is random and its own, and nothing is decided by its absence: no place is taken for it.
std::optional<std::string> SqlStore::SessionUser(std::string_view session) {
  return Find(statements.sessionUser, {session});
}

void SqlStore::OpenSession(std::string_view session, std::string_view user) {
  Send(statements.openSession, {session, user});
}

void SqlStore::CloseSession(std::string_view session) { Send(statements.closeSession, {session}); }

std::optional<std::string> SqlStore::CredentialOwner(std::string_view provider, std::string_view secretHash) {
  TakeCredential(provider, secretHash);
  return Find(statements.credentialOwner, {provider, secretHash});
}

bool SqlStore::HasCredential(std::string_view user, std::string_view provider) {
  TakeCredentialsOf(user);
  return Find(statements.hasCredential, {user, provider}).has_value();
}

void SqlStore::AddCredential(std::string_view provider, std::string_view secretHash, std::string_view user) {
  // A new row changes the answers of both `HasCredential` and `CredentialOwner`, so both places
  // are taken, including when no row exists yet. The user's comes first; keep one order wherever
  // both are taken, or two transactions could wait for each other.
  TakeCredentialsOf(user);
  TakeCredential(provider, secretHash);
  Send(statements.addCredential, {provider, secretHash, user});
}

bool SqlStore::RemoveCredential(std::string_view user, std::string_view provider) {
  TakeCredentialsOf(user);
  return Find(statements.removeCredential, {user, provider}).has_value();
}

std::vector<std::string> SqlStore::Providers(std::string_view user) {
  TakeCredentialsOf(user);
  std::vector<std::string> providers;
  for (auto& row : Run(statements.providers, {user})) {
    providers.push_back(std::move(row[0]));
  }
  return providers;
}

Store::Usage SqlStore::FilesBetween(std::string_view after, std::string_view before, std::string_view except) {
  TakeFile(after, Access::Read);
  const std::vector<Row> kept = Run(statements.filesBetween, {after, before, except});
  // An aggregate without grouping gives one row even when no file matches, so `at(0)` holds: an
  // empty range comes back as "0" and "0".
  return {std::stoull(kept.at(0).at(0)), std::stoull(kept.at(0).at(1))};
}

void SqlStore::PutFile(std::string_view path, std::string_view metadata, std::string_view data) {
  TakeFile(path, Access::Write);
  // Noted before the statement is sent, so the remembered file is dropped even if the statement
  // then fails.
  WroteFile(path);
  Send(statements.putFile, {path, metadata, data});
}

void SqlStore::SetFileMetadata(std::string_view path, std::string_view metadata) {
  TakeFile(path, Access::Write);
  Send(statements.setFileMetadata, {metadata, path});
}

bool SqlStore::DeleteFile(std::string_view path) {
  TakeFile(path, Access::Write);
  WroteFile(path);
  return Find(statements.deleteFile, {path}).has_value();
}

bool SqlStore::HasFile(std::string_view path) {
  TakeFile(path, Access::Read);
  return Find(statements.hasFile, {path}).has_value();
}

std::optional<std::string> SqlStore::FileData(std::string_view path) {
  TakeFile(path, Access::Read);
  return Find(statements.fileData, {path});
}

std::optional<std::string> SqlStore::FileMetadata(std::string_view path) {
  TakeFile(path, Access::Read);
  return Find(statements.fileMetadata, {path});
}

void SqlStore::ReadRows(Table table, const std::function<void(const std::vector<std::string>& row)>& take) {
  // `Run` is protected, so the lambda lends it to the helper, which picks the statements for the
  // table.
  ReadRowsBy(
      table, statements.rows,
      [this](SqlText sql, std::initializer_list<std::string_view> values) { return Run(sql, values); }, take);
}

bool SqlStore::IsEmpty() {
  // The outer SELECT gives its row only if some table has one, so finding nothing means empty; a
  // lone counter already makes the store count as filled. EXISTS can stop at a table's first row,
  // where a count would go through them all. The text is shared by every database, so it has to
  // stay within SQL they all accept.
  return !Find(
      "SELECT 1 WHERE EXISTS (SELECT 1 FROM leaves) OR EXISTS (SELECT 1 FROM counters) OR EXISTS (SELECT 1 FROM "
      "sessions) OR EXISTS (SELECT 1 FROM credentials) OR EXISTS (SELECT 1 FROM files)");
}

}  // namespace velmora::server
