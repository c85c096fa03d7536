#pragma once

namespace velmora {

class Player;

// For the developers' set-ups of a player.
namespace LocalPlayerUtil {

// The book of heroes forgets every hero.
void ClearKnownCharacters(Player& player);
// The book of heroes knows every hero of the game, at level 1 and rank 1, as met and not owned, without a defeat
// or a rescue counted.
void SetAllCharactersKnown(Player& player);

}  // namespace LocalPlayerUtil

}  // namespace velmora
