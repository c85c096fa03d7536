#pragma once

#include "game/data/enums/character_world_status.h"

namespace velmora {

class Archive;

// One hero's place in a party. Parties are stored and passed around as lists of these.
struct CharacterAssignment {
  int32_t serialId = 0;
  int32_t position = 0;
  CharacterWorldStatus status = CharacterWorldStatus::Init;

  bool operator==(const CharacterAssignment&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
