#pragma once

#include <string>

namespace velmora {

class Archive;

// A link that the game may open.
struct WhitelistedUrl {
  std::string name;
  std::string url;

  void Fields(Archive& a);
};

}  // namespace velmora
