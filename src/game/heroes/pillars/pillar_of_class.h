#pragma once

#include <stdexcept>
#include "game/data/enums/character_class.h"

namespace velmora {

// Picks a class's member from a record that has one for each pillar.
template <class Pillars>
auto& PillarOfClass(Pillars& pillars, int32_t classId) {
  switch (static_cast<CharacterClass>(classId)) {
    case CharacterClass::Faith:
      return pillars.faith;
    case CharacterClass::Valor:
      return pillars.valor;
    case CharacterClass::Force:
      return pillars.force;
    case CharacterClass::Wisdom:
      return pillars.wisdom;
  }
  throw std::out_of_range("classId");
}

}  // namespace velmora
