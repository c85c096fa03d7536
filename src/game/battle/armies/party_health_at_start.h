#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;

// The health that each hero of the party fighting had as a battle began, under the story's label, which a retry of
// the battle gives back to them.
class PartyHealthAtStart {
 public:
  void Keep(const Character& hero);
  // By place in the party: the first health kept to its first hero, and so on for as many as both have.
  void GiveBack(const std::vector<Ref<Character>>& party) const;

 private:
  std::vector<int32_t> health;
};

}  // namespace velmora
