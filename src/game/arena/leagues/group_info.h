#pragma once

#include <cstdint>

#include "game/data/enums/character_star_ranks.h"

namespace velmora {

class Archive;

// A standing on the league ladder.
struct GroupInfo {
  CharacterStarRanks tier = CharacterStarRanks::Bronze;
  // The step inside the tier, from 0.
  int32_t rank = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
