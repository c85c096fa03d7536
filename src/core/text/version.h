#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A dotted version of two to four numbers. A missing part is -1, so "1.2" comes before "1.2.0".
struct Version {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = -1;
  int32_t revision = -1;

  static std::optional<Version> TryParse(std::string_view text);
  // Throws for a text that is no version.
  static Version Parse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const Version&) const = default;
};

}  // namespace velmora
