#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;

// The order in which a computer-run hero considers its actions.
struct CharactersAIScheme {
  std::string name;
  int32_t id = 0;
  std::vector<int32_t> actions;

  void Fields(Archive& a);
};

struct CharactersAISchemes {
  std::vector<Ref<CharactersAIScheme>> aiSchemes;
};

}  // namespace velmora
