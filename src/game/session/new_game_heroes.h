#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;

// The kinds of hero that a new game offers for its first, in the order that it shows them.
const std::vector<int32_t>& NewGameHeroIds();

// One of them as a new game makes it for the choice: of its kind's initials, with the experience that a new game's hero
// starts with.
Ref<Character> MakeNewGameHero(int32_t heroId);

}  // namespace velmora
