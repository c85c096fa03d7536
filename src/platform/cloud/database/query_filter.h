#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/results/expected.h"
#include "platform/cloud/json.h"

namespace velmora {

using QueryValue = std::variant<bool, double, std::string>;

// Which children of a node a query selects, and in what order. The client and the server share it.
struct QueryFilter {
  // The member of each child to order by; by key alone when empty.
  std::string orderBy;
  std::optional<QueryValue> equalTo;
  std::optional<QueryValue> startAt;
  std::optional<QueryValue> endAt;
  std::optional<int32_t> limitToFirst;
  std::optional<int32_t> limitToLast;

  // Reads the `query` argument of a request.
  static Expected<QueryFilter> FromWire(const Json& query);
  Json ToWire() const;

  bool IsEmpty() const { return *this == QueryFilter(); }
  // The keys of all the children of an object, in this order.
  std::vector<std::string> OrderedKeys(const Json& node) const;
  // An object of the selected children, or null when there are none. An empty filter gives the node itself.
  Json Apply(const Json& node) const;

  bool operator==(const QueryFilter&) const = default;
};

}  // namespace velmora
