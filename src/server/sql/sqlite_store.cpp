#include "server/sql/sqlite_store.h"

#include <string>

namespace velmora::server {

SqliteStore::SqliteStore(const std::filesystem::path& file) : sql(file) {
  sql.Run("CREATE TABLE IF NOT EXISTS leaves (name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID");
  sql.Run("CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  sql.Run("CREATE TABLE IF NOT EXISTS sessions (id BLOB PRIMARY KEY, user BLOB NOT NULL) WITHOUT ROWID");
  sql.Run(
      "CREATE TABLE IF NOT EXISTS credentials (provider BLOB, secret_hash BLOB, user BLOB NOT NULL,"
      " PRIMARY KEY (provider, secret_hash), UNIQUE (user, provider)) WITHOUT ROWID");
  sql.Run("CREATE TABLE IF NOT EXISTS files (path BLOB PRIMARY KEY, metadata BLOB NOT NULL, data BLOB NOT NULL)");
}

std::vector<Store::Leaf> SqliteStore::Leaves(std::string_view from, std::string_view to) {
  std::vector<Leaf> leaves;
  for (auto& row : sql.Run("SELECT name, value FROM leaves WHERE name >= ? AND name < ?", {from, to})) {
    leaves.push_back({std::move(row[0]), std::move(row[1])});
  }
  return leaves;
}

bool SqliteStore::HasLeaves(std::string_view from, std::string_view to) {
  return sql.Find("SELECT name FROM leaves WHERE name >= ? AND name < ? LIMIT 1", {from, to}).has_value();
}

void SqliteStore::DeleteLeaves(std::string_view from, std::string_view to) {
  sql.Run("DELETE FROM leaves WHERE name >= ? AND name < ?", {from, to});
}

bool SqliteStore::DeleteLeaf(std::string_view name) {
  return sql.Find("DELETE FROM leaves WHERE name = ? RETURNING name", {name}).has_value();
}

void SqliteStore::InsertLeaf(std::string_view name, std::string_view value) {
  sql.Run("INSERT INTO leaves VALUES (?, ?)", {name, value});
}

int64_t SqliteStore::NextCount(std::string_view counter) {
  // A name bound as bytes would never be the same as the name of text that the file holds.
  return std::stoll(
      *sql.Find("INSERT INTO counters VALUES (CAST(? AS TEXT), 1) ON CONFLICT (name) DO UPDATE SET value = value + 1"
                " RETURNING value",
                {counter}));
}

std::optional<std::string> SqliteStore::SessionUser(std::string_view session) {
  return sql.Find("SELECT user FROM sessions WHERE id = ?", {session});
}

void SqliteStore::OpenSession(std::string_view session, std::string_view user) {
  sql.Run("INSERT INTO sessions VALUES (?, ?)", {session, user});
}

void SqliteStore::CloseSession(std::string_view session) { sql.Run("DELETE FROM sessions WHERE id = ?", {session}); }

std::optional<std::string> SqliteStore::CredentialOwner(std::string_view provider, std::string_view secretHash) {
  return sql.Find("SELECT user FROM credentials WHERE provider = ? AND secret_hash = ?", {provider, secretHash});
}

bool SqliteStore::HasCredential(std::string_view user, std::string_view provider) {
  return sql.Find("SELECT user FROM credentials WHERE user = ? AND provider = ?", {user, provider}).has_value();
}

void SqliteStore::AddCredential(std::string_view provider, std::string_view secretHash, std::string_view user) {
  sql.Run("INSERT INTO credentials VALUES (?, ?, ?)", {provider, secretHash, user});
}

bool SqliteStore::RemoveCredential(std::string_view user, std::string_view provider) {
  return sql.Find("DELETE FROM credentials WHERE user = ? AND provider = ? RETURNING user", {user, provider})
      .has_value();
}

std::vector<std::string> SqliteStore::Providers(std::string_view user) {
  std::vector<std::string> providers;
  for (auto& row : sql.Run("SELECT provider FROM credentials WHERE user = ? ORDER BY provider", {user})) {
    providers.push_back(std::move(row[0]));
  }
  return providers;
}

Store::Usage SqliteStore::FilesBetween(std::string_view after, std::string_view before, std::string_view except) {
  const std::vector<SqlDatabase::Row> kept =
      sql.Run("SELECT COUNT(*), COALESCE(SUM(LENGTH(data)), 0) FROM files WHERE path > ? AND path < ? AND path != ?",
              {after, before, except});
  return {std::stoull(kept.at(0).at(0)), std::stoull(kept.at(0).at(1))};
}

void SqliteStore::PutFile(std::string_view path, std::string_view metadata, std::string_view data) {
  FileWritten(path);
  sql.Run("INSERT OR REPLACE INTO files VALUES (?, ?, ?)", {path, metadata, data});
}

void SqliteStore::SetFileMetadata(std::string_view path, std::string_view metadata) {
  sql.Run("UPDATE files SET metadata = ? WHERE path = ?", {metadata, path});
}

bool SqliteStore::DeleteFile(std::string_view path) {
  FileWritten(path);
  return sql.Find("DELETE FROM files WHERE path = ? RETURNING path", {path}).has_value();
}

bool SqliteStore::HasFile(std::string_view path) {
  return sql.Find("SELECT path FROM files WHERE path = ?", {path}).has_value();
}

std::optional<std::string> SqliteStore::FileData(std::string_view path) {
  return sql.Find("SELECT data FROM files WHERE path = ?", {path});
}

std::optional<std::string> SqliteStore::FileMetadata(std::string_view path) {
  return sql.Find("SELECT metadata FROM files WHERE path = ?", {path});
}

void SqliteStore::ReadRows(Table table, const std::function<void(const std::vector<std::string>& row)>& take) {
  static constexpr RowReads READS = {
      .firstLeaves = "SELECT name, value FROM leaves ORDER BY name LIMIT CAST(? AS INTEGER)",
      .nextLeaves = "SELECT name, value FROM leaves WHERE name > ? ORDER BY name LIMIT CAST(? AS INTEGER)",
      .firstFiles = "SELECT path, metadata, data FROM files ORDER BY path LIMIT CAST(? AS INTEGER)",
      .nextFiles = "SELECT path, metadata, data FROM files WHERE path > ? ORDER BY path LIMIT CAST(? AS INTEGER)",
      .counters = "SELECT name, value FROM counters ORDER BY name",
      .sessions = "SELECT id, user FROM sessions ORDER BY id",
      .credentials = "SELECT provider, secret_hash, user FROM credentials ORDER BY provider, secret_hash"};
  ReadRowsBy(
      table, READS,
      [this](SqlText statement, std::initializer_list<std::string_view> values) { return sql.Run(statement, values); },
      take);
}

void SqliteStore::SetCount(std::string_view counter, int64_t value) {
  sql.Run("INSERT OR REPLACE INTO counters VALUES (CAST(? AS TEXT), CAST(? AS INTEGER))",
          {counter, std::to_string(value)});
}

bool SqliteStore::IsEmpty() {
  return !sql.Find(
      "SELECT 1 WHERE EXISTS (SELECT 1 FROM leaves) OR EXISTS (SELECT 1 FROM counters) OR EXISTS (SELECT 1 FROM "
      "sessions) OR EXISTS (SELECT 1 FROM credentials) OR EXISTS (SELECT 1 FROM files)");
}

}  // namespace velmora::server
