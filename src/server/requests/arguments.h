#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/json/archive.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora::server {

[[noreturn]] void RejectRequest(const std::string& reason);
[[noreturn]] void DenyAccess();

Json ParseTree(std::string_view json);

// A record, or a list of them, as it is stored and sent.
template <class Record>
auto ToTree(const Record& record) {
  return ParseTree(ToJson(record));
}

// A record that `ToTree` stored, read back through its own fields.
template <class Record>
Expected<Record> FromTree(const Json& tree) {
  return FromJson<Record>(ToJsonText(tree));
}

// The members of an object that a client sent. One that is missing or malformed rejects the request.
class Arguments {
 public:
  static constexpr size_t MAX_TEXT_BYTES = 1024;
  static constexpr size_t MAX_RECORD_BYTES = size_t{256} << 10;

  // The object must outlive this.
  explicit Arguments(const Json& object);

  // Unchecked; null when it is missing.
  const Json& Value(const char* name) const;
  bool Has(const char* name) const;
  Arguments Object(const char* name) const { return Arguments(Value(name)); }
  const std::string& Text(const char* name, size_t maxBytes = MAX_TEXT_BYTES) const;
  // A text that is safe as one step of a database path, such as a user's id.
  const std::string& Key(const char* name) const;
  int64_t Integer(const char* name, int64_t min = 0, int64_t max = std::numeric_limits<int64_t>::max()) const;
  // A 32-bit number that is not negative.
  int32_t Count(const char* name) const;

  // A record, or a list of them, that travels as its JSON text.
  template <class T>
  T Record(const char* name) const {
    Expected<T> record = FromJson<T>(Text(name, MAX_RECORD_BYTES));
    if (!record) Reject(name);
    return std::move(*record);
  }

  [[noreturn]] static void Reject(const char* name);

 private:
  const Json& object;
};

}  // namespace velmora::server
