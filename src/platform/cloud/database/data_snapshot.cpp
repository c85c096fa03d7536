/*
 * Pairs a place in the database with a JSON tree that is shared and never changed, so copies and
 * children refer to the same tree. The value is converted only when it is read.
 */
#include "platform/cloud/database/data_snapshot.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/text/string_functions.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

DataSnapshot::DataSnapshot(DatabaseQuery query, const Json& value)
    : DataSnapshot(std::move(query), std::make_shared<const Json>(value)) {}

DataSnapshot::DataSnapshot(DatabaseQuery query, std::shared_ptr<const Json> value)
    : query(std::move(query)), value(std::move(value)) {}

bool DataSnapshot::Exists() const { return !value->is_null(); }

bool DataSnapshot::HasChildren() const { return value->is_object() && !value->empty(); }

DataSnapshot DataSnapshot::Child(std::string_view key) const {
  // `find` gives `end()` for a value that is not an object, so a child of null or of a number is
  // simply one that does not exist.
  const auto found = value->find(std::string(key));
  if (found == value->end()) return {query.Child(key), Json()};
  // Points at the child but shares ownership of the whole tree, so nothing is copied and the child
  // may outlive its parent snapshot.
  return {query.Child(key), std::shared_ptr<const Json>(value, &*found)};
}

std::vector<DataSnapshot> DataSnapshot::Children() const {
  std::vector<DataSnapshot> children;
  for (const std::string& key : query.Filter().OrderedKeys(*value)) children.push_back(Child(key));
  return children;
}

std::string DataSnapshot::RawJson() const { return Exists() ? ToJsonText(*value) : std::string(); }

std::optional<bool> DataSnapshot::AsBool() const {
  if (!value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<int64_t> DataSnapshot::AsLong() const {
  // 2^63 is the first double above the range of `int64_t`, and `llrint` has no defined result
  // there; 1e19 therefore gives nothing.
  constexpr double LONG_RANGE = 0x1p63;
  if (value->is_number_integer()) return value->get<int64_t>();
  if (value->is_string()) return ParseLong(value->get<std::string>());
  if (!value->is_number() || std::abs(value->get<double>()) >= LONG_RANGE) return std::nullopt;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return std::llrint(value->get<double>());
}

std::optional<std::string> DataSnapshot::AsText() const {
  if (!value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace velmora
