#include "server/sql/sql_database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "core/ownership/scope_guard.h"

namespace velmora::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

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
  Run("BEGIN");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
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
