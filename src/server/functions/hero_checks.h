#pragma once

namespace velmora {
struct CharacterData;
}

namespace velmora::server {

// Whether a hero that a game sends to stand for its player, on guard or in defence, holds a level, a rank and an
// ascension that the game's own heroes can reach; others see it and fight it as it is.
bool IsWithinTheGamesTiers(const CharacterData& hero);

}  // namespace velmora::server
