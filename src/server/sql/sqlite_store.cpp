/*
 * Supplies the SQLite wording of the statements that the base class runs, and makes the tables
 * they work on. The constructor hands the statements to the base, opens the file and then creates
 * what is missing, so a statement can count on its table. Values arrive as bytes, which is why the
 * columns are mostly BLOB and compare byte by byte, and why a statement that needs text or a
 * number casts its placeholder.
 */
#include "server/sql/sqlite_store.h"

#include <string>

namespace velmora::server {

// The inserts of leaves, sessions and credentials are plain, so a duplicate key fails and throws,
// while `setCount` and `putFile` replace the row. `nextCount` starts a missing counter at 1; after
// `setCount` with 41 it gives 42. SUM over no rows is NULL, which COALESCE turns into 0, so that
// `filesBetween` gives numbers for an empty range too.
const SqliteStore::Statements SqliteStore::STATEMENTS = {
    .leaves = "SELECT name, value FROM leaves WHERE name >= ? AND name < ?",
    .hasLeaves = "SELECT name FROM leaves WHERE name >= ? AND name < ? LIMIT 1",
    .deleteLeaves = "DELETE FROM leaves WHERE name >= ? AND name < ?",
    .deleteLeaf = "DELETE FROM leaves WHERE name = ? RETURNING name",
    .insertLeaf = "INSERT INTO leaves VALUES (?, ?)",
    // A name bound as bytes would never be the same as the name of text that the file holds.
    .nextCount =
        "INSERT INTO counters VALUES (CAST(? AS TEXT), 1) ON CONFLICT (name) DO UPDATE SET value = value + 1"
        " RETURNING value",
    .setCount = "INSERT OR REPLACE INTO counters VALUES (CAST(? AS TEXT), CAST(? AS INTEGER))",
    .sessionUser = "SELECT user FROM sessions WHERE id = ?",
    .openSession = "INSERT INTO sessions VALUES (?, ?)",
    .closeSession = "DELETE FROM sessions WHERE id = ?",
    .credentialOwner = "SELECT user FROM credentials WHERE provider = ? AND secret_hash = ?",
    .hasCredential = "SELECT user FROM credentials WHERE user = ? AND provider = ?",
    .addCredential = "INSERT INTO credentials VALUES (?, ?, ?)",
    .removeCredential = "DELETE FROM credentials WHERE user = ? AND provider = ? RETURNING user",
    .providers = "SELECT provider FROM credentials WHERE user = ? ORDER BY provider",
    .filesBetween =
        "SELECT COUNT(*), COALESCE(SUM(LENGTH(data)), 0) FROM files WHERE path > ? AND path < ? AND path != ?",
    .putFile = "INSERT OR REPLACE INTO files VALUES (?, ?, ?)",
    .setFileMetadata = "UPDATE files SET metadata = ? WHERE path = ?",
    .deleteFile = "DELETE FROM files WHERE path = ? RETURNING path",
    .hasFile = "SELECT path FROM files WHERE path = ?",
    .fileData = "SELECT data FROM files WHERE path = ?",
    .fileMetadata = "SELECT metadata FROM files WHERE path = ?",
    .rows = {
        .firstLeaves = "SELECT name, value FROM leaves ORDER BY name LIMIT CAST(? AS INTEGER)",
        .nextLeaves = "SELECT name, value FROM leaves WHERE name > ? ORDER BY name LIMIT CAST(? AS INTEGER)",
        .firstFiles = "SELECT path, metadata, data FROM files ORDER BY path LIMIT CAST(? AS INTEGER)",
        .nextFiles = "SELECT path, metadata, data FROM files WHERE path > ? ORDER BY path LIMIT CAST(? AS INTEGER)",
        .counters = "SELECT name, value FROM counters ORDER BY name",
        .sessions = "SELECT id, user FROM sessions ORDER BY id",
        .credentials = "SELECT provider, secret_hash, user FROM credentials ORDER BY provider, secret_hash"}};

SqliteStore::SqliteStore(const std::filesystem::path& file) : SqlStore(STATEMENTS), sql(file) {
  // An existing table is left as it is: a column changed here would not reach a file made earlier.
  sql.Run("CREATE TABLE IF NOT EXISTS leaves (name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID");
  sql.Run("CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  sql.Run("CREATE TABLE IF NOT EXISTS sessions (id BLOB PRIMARY KEY, user BLOB NOT NULL) WITHOUT ROWID");
  // The primary key gives a provider's secret hash one owner, and the UNIQUE pair gives a user one
  // credential per provider; adding a second for either throws.
  sql.Run(
      "CREATE TABLE IF NOT EXISTS credentials (provider BLOB, secret_hash BLOB, user BLOB NOT NULL,"
      " PRIMARY KEY (provider, secret_hash), UNIQUE (user, provider)) WITHOUT ROWID");
  // With its rowid kept, this table has a separate index on the path, so that `hasFile` can be
  // answered without touching the data.
  sql.Run("CREATE TABLE IF NOT EXISTS files (path BLOB PRIMARY KEY, metadata BLOB NOT NULL, data BLOB NOT NULL)");
}

}  // namespace velmora::server
