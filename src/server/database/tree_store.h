#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/json.h"
#include "server/database/tree_path.h"

namespace velmora::server {

class Store;

// The database's JSON tree, with no access rules. Each leaf is a row, and a list is a leaf; an object exists only as
// long as it has a member.
class TreeStore {
 public:
  explicit TreeStore(Store& store);
  ~TreeStore();

  // Null where nothing is stored.
  Json Get(const TreePath& path) const;
  bool Has(const TreePath& path) const;
  // Replaces all that is there. Null deletes.
  void Set(const TreePath& path, const Json& value);
  // Sets each of the members, and keeps the others.
  void Update(const TreePath& path, const Json& members);
  // Adds a child whose key sorts after all that were made before, and gives that key.
  std::string Push(const TreePath& path, const Json& value);

  // The store that the tree stands in, whose files the functions read too.
  Store& Backing() const { return store; }

  // The places written since the last call.
  std::vector<TreePath> TakeChanges();

  // While nothing is written, as when the listeners of a change read what it left, each place is read only once.
  // Writing ends it.
  void RememberReads();
  void ForgetReads();

 private:
  // As `Set`, where the caller knows that no leaf stands above the place.
  void Replace(const TreePath& path, const Json& value, bool mayBeBelowALeaf);
  void Insert(const TreePath& path, const Json& value);

  Store& store;
  std::vector<TreePath> changes;
  struct Remembered;
  // Set while reads are remembered.
  std::unique_ptr<Remembered> remembered;
};

}  // namespace velmora::server
