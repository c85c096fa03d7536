/*
 * Translates error codes to and from their wire names through one table, and JSON text to and from
 * trees. Incoming text passes a size check, a parse and a check of its shape in that order, and a
 * failure at one of them comes back as an error value.
 */
#include "platform/cloud/transport/protocol.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/json/json_document.h"
#include "core/json/json_tree.h"

namespace velmora {
namespace {

constexpr std::pair<CloudErrorCode, std::string_view> ERROR_NAMES[] = {
    {CloudErrorCode::Internal, "internal"},
    {CloudErrorCode::InvalidRequest, "invalid-request"},
    {CloudErrorCode::PermissionDenied, "permission-denied"},
    {CloudErrorCode::Unavailable, "unavailable"},
    {CloudErrorCode::Timeout, "timeout"},
    {CloudErrorCode::Unauthenticated, "unauthenticated"},
    {CloudErrorCode::NotFound, "not-found"},
    {CloudErrorCode::ProviderAlreadyLinked, "provider-already-linked"},
    {CloudErrorCode::CredentialInUse, "credential-in-use"},
    {CloudErrorCode::FunctionFailed, "function-failed"},
};

}  // namespace

// A code missing from the table gets the name of `Internal`. The row of `Internal` must stay in
// the table, or this call would recurse without end.
std::string_view ToWireName(CloudErrorCode code) {
  for (const auto& [known, name] : ERROR_NAMES) {
    if (known == code) return name;
  }
  return ToWireName(CloudErrorCode::Internal);
}

CloudErrorCode CloudErrorCodeFromWireName(std::string_view name) {
  for (const auto& [code, known] : ERROR_NAMES) {
    if (known == name) return code;
  }
  return CloudErrorCode::Internal;
}

Expected<Json> ParseCloudMessage(std::string_view message) {
  // Tested before parsing, so that an oversized text costs no tree. A message of exactly 16777216
  // bytes still passes.
  if (message.size() > MAX_CLOUD_MESSAGE_BYTES) return Unexpected{"The message is too large."};
  // Read once, within a bound on depth: the library's own reader has none, and its trees are copied and printed
  // recursively.
  Expected<JsonDocument> document = JsonDocument::Parse(message, false);
  if (!document) return Unexpected{document.Error()};
  Json tree = ToTree<Json>(*document);
  if (!tree.is_object()) return Unexpected{"The message is not a JSON object."};
  return Expected<Json>(std::move(tree));
}

// The -1 asks for no line breaks. Without `replace` the library would throw on invalid UTF-8.
std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace velmora
