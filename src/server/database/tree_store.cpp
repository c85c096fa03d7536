#include "server/database/tree_store.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "platform/cloud/transport/protocol.h"
#include "server/store/store.h"

namespace velmora::server {
namespace {

// A row's name ends with the separator, so a node and all below it are exactly the rows that begin with its name.
std::string RowName(const TreePath& path) { return path.Depth() == 0 ? "" : path.Text() + '/'; }

// No UTF-8 text holds this byte.
std::string PastLastRow(const TreePath& path) { return RowName(path) + '\xff'; }

}  // namespace

TreeStore::TreeStore(Store& store) : store(store) {}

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
  for (const Store::Leaf& leaf : store.Leaves(name, PastLastRow(path))) {
    Json* node = &tree;
    for (const std::string& key : Split(std::string_view(leaf.name).substr(name.size()), '/')) {
      if (!key.empty()) node = &(*node)[key];
    }
    *node = Json::parse(leaf.value);
  }
  if (remembered) remembered->values.emplace(path.Text(), tree);
  return tree;
}

bool TreeStore::Has(const TreePath& path) const { return store.HasLeaves(RowName(path), PastLastRow(path)); }

void TreeStore::Set(const TreePath& path, const Json& value) { Replace(path, value, true); }

void TreeStore::Replace(const TreePath& path, const Json& value, bool mayBeBelowALeaf) {
  remembered.reset();
  store.DeleteLeaves(RowName(path), PastLastRow(path));
  changes.push_back(path);
  if (value.is_null()) return;

  // A leaf on the way turns into an object; all of them are asked for at once.
  if (mayBeBelowALeaf) {
    std::vector<TreePath> ancestors;
    std::vector<std::string> names;
    TreePath ancestor;
    for (const std::string& key : path.Keys()) {
      ancestors.push_back(ancestor);
      names.push_back(RowName(ancestor));
      ancestor = ancestor / key;
    }
    // Told by the end of the request at the latest, before its changes are taken.
    store.DeleteLeavesNamedThen(names, [this, names, ancestors](const std::vector<std::string>& deleted) {
      for (size_t i = 0; i < names.size(); ++i) {
        if (std::ranges::find(deleted, names[i]) != deleted.end()) changes.push_back(ancestors[i]);
      }
    });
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
  char key[32];
  std::snprintf(key, sizeof key, "k%015lld", static_cast<long long>(store.NextCount("push")));
  Set(path / key, value);
  return key;
}

std::vector<TreePath> TreeStore::TakeChanges() {
  store.Settle();
  return std::exchange(changes, {});
}

void TreeStore::Insert(const TreePath& path, const Json& value) {
  remembered.reset();
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) Insert(path / key, member);
  } else if (!value.is_null()) {
    store.InsertLeaf(RowName(path), ToJsonText(value));
  }
}

}  // namespace velmora::server
