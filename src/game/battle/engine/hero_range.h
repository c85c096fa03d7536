#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Ability;
class BattleHex;

// What a hero may do this turn, hex by hex.
class HeroRange {
 public:
  struct Entry {
    BattleHex* hex = nullptr;
    // Never empty. The first is what a tap on the hex chooses.
    std::vector<Ref<Ability>> abilities;
  };

  // A shot, a spell or a summons stays the first choice on its hex; anything else gives way to the newcomer.
  void Add(BattleHex& hex, const Ref<Ability>& ability);
  // Null for a hex that is out of reach.
  const Entry* Find(const BattleHex& hex) const;
  // In the order in which the hexes were first added.
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace velmora
