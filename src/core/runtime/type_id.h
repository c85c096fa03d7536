#pragma once

#include <string_view>
#include <type_traits>

namespace velmora {

// Identifies a type, complete or not, by its address. The name is for diagnostics; never store it.
struct TypeInfo {
  std::string_view name;
};

using TypeId = const TypeInfo*;

namespace detail {

template <class T>
constexpr std::string_view ShortTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name.remove_suffix(1);
  const size_t scope = name.substr(0, name.find('<')).rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
inline constexpr TypeInfo TYPE_INFO{ShortTypeName<T>()};

}  // namespace detail

template <class T>
constexpr TypeId TypeOf() {
  return &detail::TYPE_INFO<std::remove_cvref_t<T>>;
}

}  // namespace velmora
