#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares `enum class Name : int32_t` at namespace scope, together with its names. A value is a number, an earlier
// enumerator, or such terms joined by `<<` and `|`.
#define VELMORA_ENUM(Name, ...)                                           \
  enum class Name : int32_t;                                              \
  [[maybe_unused]] inline const ::velmora::EnumInfo& DescribeEnum(Name) { \
    static const ::velmora::EnumInfo info(#Name, #__VA_ARGS__);           \
    return info;                                                          \
  }                                                                       \
  enum class Name : int32_t { __VA_ARGS__ }

namespace velmora {

// The names of one enumeration, read once from the text of its declaration.
class EnumInfo {
 public:
  struct Entry {
    std::string_view name;
    int32_t value;
  };

  EnumInfo(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName; }
  const std::vector<Entry>& Entries() const { return entries; }
  // Empty for a value that has no name.
  std::string_view NameOf(int32_t value) const;
  std::string NameOrNumber(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name, bool ignoreCase = false) const;

 private:
  int32_t Evaluate(std::string_view expression) const;

  std::string_view typeName;
  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int32_t>(value));
}

// The name, or the number of a value that has none.
template <NamedEnum E>
std::string ToString(E value) {
  return DescribeEnum(value).NameOrNumber(static_cast<int32_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return !EnumName(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = DescribeEnum(E{}).ValueOf(name, ignoreCase);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : DescribeEnum(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <NamedEnum E>
std::vector<std::string> EnumNames() {
  std::vector<std::string> names;
  for (const auto& entry : DescribeEnum(E{}).Entries()) names.emplace_back(entry.name);
  return names;
}

}  // namespace velmora
