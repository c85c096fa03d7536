#pragma once

#include <string>

namespace velmora {

class Archive;

// A note that the player has been shown something.
struct Mark {
  std::string markerId;
  // Removing a dominant marker unmarks the whole id.
  bool dominantMarker = false;

  bool operator==(const Mark&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
