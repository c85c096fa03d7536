/*
 * Holds a guild's banner as a shape, a colour and a symbol, comparable field by field.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Archive;

struct GuildBannerData {
  int32_t shape = 0;
  // RRGGBBAA in hexadecimal.
  std::string color;
  int32_t symbol = 0;

  bool operator==(const GuildBannerData&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
