/*
 * Defines an order among JSON values and selects the children of a node by it. The same comparison
 * serves sorting and bounds, so the two cannot disagree. A filter travels as an object of its set
 * members, and reading it back checks each one.
 */
#include "platform/cloud/database/query_filter.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/collections/sort.h"

namespace velmora {
namespace {

// The order of the enumerators is the sort order between kinds: children without the member come
// first, and the number 100 comes before the text "1".
enum class Rank { Absent, Boolean, Number, Text, Structure };

Rank RankOf(const Json& value) {
  if (value.is_null()) return Rank::Absent;
  if (value.is_boolean()) return Rank::Boolean;
  if (value.is_number()) return Rank::Number;
  return value.is_string() ? Rank::Text : Rank::Structure;
}

bool ComesBefore(const Json& a, const Json& b) {
  if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
  // Arrays and objects count as equal to each other, so the stable sort leaves them in key order.
  return RankOf(a) != Rank::Structure && a < b;
}

const Json& OrderValue(const Json& child, const std::string& member) {
  // Static because the function returns a reference. A child that is not an object has no members
  // and also reads as absent.
  static const Json ABSENT;
  const auto found = child.find(member);
  return found == child.end() ? ABSENT : *found;
}

Json ToTree(const QueryValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Null, arrays and objects leave the bound unset and are refused. Numbers are held as double, so 5
// becomes 5.0, which still compares equal to a stored integer 5.
bool ReadBound(const Json& value, std::optional<QueryValue>& bound) {
  if (value.is_boolean()) bound = value.get<bool>();
  if (value.is_number()) bound = value.get<double>();
  if (value.is_string()) bound = value.get<std::string>();
  return bound.has_value();
}

bool ReadLimit(const Json& value, std::optional<int32_t>& limit) {
  // The range is checked before the conversion, so 3000000000 is refused instead of wrapping, and
  // so is 0.
  if (!value.is_number_integer() || value < 1 || value > std::numeric_limits<int32_t>::max()) return false;
  limit = value.get<int32_t>();
  return true;
}

bool ReadMember(const std::string& name, const Json& value, QueryFilter& filter) {
  if (name == "equalTo") return ReadBound(value, filter.equalTo);
  if (name == "startAt") return ReadBound(value, filter.startAt);
  if (name == "endAt") return ReadBound(value, filter.endAt);
  if (name == "limitToFirst") return ReadLimit(value, filter.limitToFirst);
  if (name == "limitToLast") return ReadLimit(value, filter.limitToLast);
  // An unknown name is refused and not skipped, since ignoring a condition would select more than
  // was asked for.
  if (name != "orderBy" || !value.is_string()) return false;
  filter.orderBy = value.get<std::string>();
  return true;
}

bool IsWithinBounds(const Json& value, const QueryFilter& filter) {
  // An unset bound excludes nothing. Bounds also work across kinds: `endAt` 5 alone keeps children
  // that lack the member, and `startAt` 5 alone keeps those with a text. Equal means neither below
  // nor above.
  const auto isBelow = [&](const auto& bound) { return bound && ComesBefore(value, ToTree(*bound)); };
  const auto isAbove = [&](const auto& bound) { return bound && ComesBefore(ToTree(*bound), value); };
  return !isBelow(filter.startAt) && !isAbove(filter.endAt) && !isBelow(filter.equalTo) && !isAbove(filter.equalTo);
}

}  // namespace

Expected<QueryFilter> QueryFilter::FromWire(const Json& query) {
  QueryFilter filter;
  if (query.is_null()) return filter;
  if (!query.is_object()) return Unexpected{"A query is an object."};
  for (const auto& [name, value] : query.items()) {
    if (!ReadMember(name, value, filter)) return Unexpected{"The query's \"" + name + "\" is not valid."};
  }
  return filter;
}

Json QueryFilter::ToWire() const {
  Json query = Json::object();
  if (!orderBy.empty()) query["orderBy"] = orderBy;
  if (equalTo) query["equalTo"] = ToTree(*equalTo);
  if (startAt) query["startAt"] = ToTree(*startAt);
  if (endAt) query["endAt"] = ToTree(*endAt);
  if (limitToFirst) query["limitToFirst"] = *limitToFirst;
  if (limitToLast) query["limitToLast"] = *limitToLast;
  return query;
}

std::vector<std::string> QueryFilter::OrderedKeys(const Json& node) const {
  std::vector<std::string> keys;
  if (!node.is_object()) return keys;
  // An object lists its members by key, and the sort keeps that order among equals.
  for (const auto& member : node.items()) keys.push_back(member.key());
  if (orderBy.empty()) return keys;
  StableSort(keys, [&](const std::string& a, const std::string& b) {
    return ComesBefore(OrderValue(node.at(a), orderBy), OrderValue(node.at(b), orderBy));
  });
  return keys;
}

Json QueryFilter::Apply(const Json& node) const {
  if (IsEmpty()) return node;
  std::vector<std::string> keys = OrderedKeys(node);
  std::erase_if(keys, [&](const std::string& key) {
    // Without `orderBy` the bounds apply to the key as text, where "10" comes before "9".
    return !IsWithinBounds(orderBy.empty() ? Json(key) : OrderValue(node.at(key), orderBy), *this);
  });
  const auto excess = [&](const std::optional<int32_t>& limit) {
    // Counts the keys left at the time of the call. With 5 keys, `limitToFirst` 3 drops 2 from the
    // end; `limitToLast` 2 then drops 1 from the front, leaving the second and third. A limit
    // above the count drops none.
    return limit ? std::clamp<ptrdiff_t>(std::ssize(keys) - *limit, 0, std::ssize(keys)) : 0;
  };
  keys.erase(keys.end() - excess(limitToFirst), keys.end());
  keys.erase(keys.begin(), keys.begin() + excess(limitToLast));

  // Stays null unless a key is added. The object lists its members by key again, so a reader that
  // needs the query's order calls `OrderedKeys` on the result.
  Json selected;
  for (const std::string& key : keys) selected[key] = node.at(key);
  return selected;
}

}  // namespace velmora
