#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/text/enum.h"

namespace velmora {

struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// One value for `Format`: a number, a text, a bool, an enumerator (by name) or anything with a `ToString` method.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& argument) : value(Convert(argument)) {}

  // `style` is what follows the colon in a placeholder.
  std::string ToString(std::string_view style = "") const;

 private:
  using Value = std::variant<int64_t, float, double, std::string>;

  template <class T>
  static Value Convert(const T& argument) {
    if constexpr (std::is_same_v<T, bool>) {
      return std::string(argument ? "True" : "False");
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, argument);
    } else if constexpr (NamedEnum<T>) {
      return velmora::ToString(argument);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<int64_t>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      return argument;
    } else if constexpr (requires { argument.ToString(); }) {
      return argument.ToString();
    } else {
      return std::string(argument);
    }
  }

  Value value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills a composite format such as "{0} has {1:n0} gold"; "{{" and "}}" are braces. The styles are nN (grouped), fN,
// pN, dN, xN and pictures such as "00", "0.##" and "#,0"; they round a half away from zero. The format may come from
// content: a malformed one, or a missing argument, throws `FormatError`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::initializer_list<FormatArgument>{FormatArgument(args)...});
}

}  // namespace velmora
