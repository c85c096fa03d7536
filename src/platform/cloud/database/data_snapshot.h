#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/database/database_query.h"

namespace velmora {

// What a place in the database held at one moment. Cheap to copy.
class DataSnapshot {
 public:
  DataSnapshot(DatabaseQuery query, const Json& value);

  const DatabaseQuery& Reference() const { return query; }
  std::string Key() const { return query.Key(); }
  std::string ParentKey() const { return query.Parent().Key(); }

  bool Exists() const;
  bool HasChildren() const;
  bool HasChild(std::string_view key) const { return Child(key).Exists(); }
  // It need not exist.
  DataSnapshot Child(std::string_view key) const;
  // In the order of the query.
  std::vector<DataSnapshot> Children() const;

  const Json& Value() const { return *value; }
  // Empty when nothing is stored.
  std::string RawJson() const;
  // Each is empty for a value of another kind. A number may be stored as its digits, and a fraction is rounded.
  std::optional<bool> AsBool() const;
  std::optional<int64_t> AsLong() const;
  std::optional<std::string> AsText() const;

 private:
  DataSnapshot(DatabaseQuery query, std::shared_ptr<const Json> value);

  DatabaseQuery query;
  std::shared_ptr<const Json> value;
};

}  // namespace velmora
