#include "server/database/tree_store.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "platform/cloud/transport/protocol.h"
#include "server/sql/sql_database.h"

namespace velmora::server {
namespace {

// A row's name ends with the separator, so a node and all below it are exactly the rows that begin with its name.
std::string RowName(const TreePath& path) { return path.Depth() == 0 ? "" : path.Text() + '/'; }

// No UTF-8 text holds this byte.
std::string PastLastRow(const TreePath& path) { return RowName(path) + '\xff'; }

}  // namespace

TreeStore::TreeStore(SqlDatabase& sql) : sql(sql) {
  sql.Run("CREATE TABLE IF NOT EXISTS leaves (name BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID");
  sql.Run("CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

struct TreeStore::Remembered {
  std::map<std::string, Json, std::less<>> values;
};

TreeStore::~TreeStore() = default;

void TreeStore::RememberReads() { remembered = std::make_unique<Remembered>(); }

void TreeStore::ForgetReads() { remembered.reset(); }

Json TreeStore::Get(const TreePath& path) const {
  if (remembered) {
    const auto found = remembered->values.find(path.Text());
    if (found != remembered->values.end()) return found->second;
  }
  const std::string name = RowName(path);
  Json tree;
  for (const auto& row :
       sql.Run("SELECT name, value FROM leaves WHERE name >= ? AND name < ?", {name, PastLastRow(path)})) {
    Json* node = &tree;
    for (const std::string& key : Split(std::string_view(row[0]).substr(name.size()), '/')) {
      if (!key.empty()) node = &(*node)[key];
    }
    *node = Json::parse(row[1]);
  }
  if (remembered) remembered->values.emplace(path.Text(), tree);
  return tree;
}

bool TreeStore::Has(const TreePath& path) const {
  return sql.Find("SELECT name FROM leaves WHERE name >= ? AND name < ? LIMIT 1", {RowName(path), PastLastRow(path)})
      .has_value();
}

void TreeStore::Set(const TreePath& path, const Json& value) { Replace(path, value, true); }

void TreeStore::Replace(const TreePath& path, const Json& value, bool mayBeBelowALeaf) {
  remembered.reset();
  sql.Run("DELETE FROM leaves WHERE name >= ? AND name < ?", {RowName(path), PastLastRow(path)});
  changes.push_back(path);
  if (value.is_null()) return;

  // A leaf on the way turns into an object.
  TreePath ancestor;
  for (const std::string& key : path.Keys()) {
    if (mayBeBelowALeaf && sql.Find("DELETE FROM leaves WHERE name = ? RETURNING name", {RowName(ancestor)})) {
      changes.push_back(ancestor);
    }
    ancestor = ancestor / key;
  }
  Insert(path, value);
}

void TreeStore::Update(const TreePath& path, const Json& members) {
  // Once one member is stored, no leaf stands above the others.
  bool isLeafFree = false;
  for (const auto& [key, value] : members.items()) {
    Replace(path / key, value, !isLeafFree);
    isLeafFree = isLeafFree || !value.is_null();
  }
}

std::string TreeStore::Push(const TreePath& path, const Json& value) {
  remembered.reset();
  const std::string key = *sql.Find(
      "INSERT INTO counters VALUES ('push', 1) ON CONFLICT (name) DO UPDATE SET value = value + 1"
      " RETURNING printf('k%015d', value)");
  Set(path / key, value);
  return key;
}

std::vector<TreePath> TreeStore::TakeChanges() { return std::exchange(changes, {}); }

void TreeStore::Insert(const TreePath& path, const Json& value) {
  remembered.reset();
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) Insert(path / key, member);
  } else if (!value.is_null()) {
    sql.Run("INSERT INTO leaves VALUES (?, ?)", {RowName(path), ToJsonText(value)});
  }
}

}  // namespace velmora::server
