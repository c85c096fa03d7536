#pragma once

namespace velmora {

class Player;

// The chest keys of the treasury's lesson, which has the player open a chest with keys at once: a new rare chest of
// the first level, for every faction.
namespace TreasuryLessonKeys {

// Gives a player who holds fewer keys than open that chest at once what they lack, counted by the side quests; keys
// beyond its price are the player's and stay.
void Ensure(Player& player);

}  // namespace TreasuryLessonKeys
}  // namespace velmora
