#pragma once

namespace velmora {

class Archive;

// How much party power a map structure demands as its level grows.
struct PowerRequirement {
  float exp = 0;
  float levelMultiplier = 0;
  float basePower = 0;
  float powerDifficulty = 0;

  bool operator==(const PowerRequirement&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
