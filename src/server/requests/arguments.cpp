/*
 * Reads the members of a client's JSON object and rejects the request, naming the member, when one
 * does not fit. The typed readers fetch through `Value`, where a missing member and an explicit
 * null look the same, and both then fail the type check.
 */
#include "server/requests/arguments.h"

#include <nlohmann/json.hpp>

#include "core/text/format.h"
#include "server/database/tree_path.h"

namespace velmora::server {

void RejectRequest(const std::string& reason) { throw CloudError(CloudErrorCode::InvalidRequest, reason); }

void DenyAccess() { throw CloudError(CloudErrorCode::PermissionDenied, "Permission denied."); }

Json ParseTree(std::string_view json) { return Json::parse(json); }

Arguments::Arguments(const Json& object) : object(object) {
  // Null passes as an object without members, so `Object` on an absent member succeeds and the
  // rejection comes once a required member is read from it.
  if (!object.is_object() && !object.is_null()) RejectRequest("An object was expected.");
}

const Json& Arguments::Value(const char* name) const {
  static const Json ABSENT;
  const auto found = object.find(name);
  return found == object.end() ? ABSENT : *found;
}

bool Arguments::Has(const char* name) const { return !Value(name).is_null(); }

const std::string& Arguments::Text(const char* name, size_t maxBytes) const {
  const auto* text = Value(name).get_ptr<const std::string*>();
  if (!text || text->size() > maxBytes) Reject(name);
  return *text;
}

const std::string& Arguments::Key(const char* name) const {
  const std::string& key = Text(name);
  if (!TreePath::IsKey(key)) Reject(name);
  return key;
}

int64_t Arguments::Integer(const char* name, int64_t min, int64_t max) const {
  const Json& value = Value(name);
  // An unsigned 9223372036854775808 would turn negative in `get<int64_t>` and could pass a
  // negative `min`, so its range is tested before it is converted.
  const bool fits =
      value.is_number_unsigned() ? std::in_range<int64_t>(value.get<uint64_t>()) : value.is_number_integer();
  if (!fits || value.get<int64_t>() < min || value.get<int64_t>() > max) Reject(name);
  return value.get<int64_t>();
}

int32_t Arguments::Count(const char* name) const {
  return static_cast<int32_t>(Integer(name, 0, std::numeric_limits<int32_t>::max()));
}

void Arguments::Reject(const char* name) { RejectRequest(Format("\"{0}\" is missing or not valid.", name)); }

}  // namespace velmora::server
