#pragma once

#include <cstdint>

#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class OverworldMap;
class OverworldTile;
class Player;

// Where the exploring party stands on the map and what it is aboard: the tiles it walks onto, the ships it boards and
// leaves, and how far it sees as it goes.
namespace PartyPlaces {

// A stage that starts where a ship of the map is moored starts aboard it; elsewhere the party starts on foot.
void BoardAtStart(Player& player, OverworldMap& map, const OverworldLocation& start);

// Boards the vehicle that stands on `tile`, and the party stands there aboard it.
void Board(Player& player, OverworldMap& map, OverworldTile& tile);

// How far a party sees, unless a spell or a lantern lets it see further.
inline constexpr int32_t DEFAULT_REVEAL_RANGE = 5;

// A party sets out from where the player stands, which it answers. The event that was waiting there to be shown again,
// such as a battle left for the map, is forgotten.
OverworldLocation SetOut(Player& player);

// The party reaches `location` on its way: the player stands there, and the ship it is aboard, if any, floats there
// too. Answers whether the party is aboard.
bool Arrive(Player& player, const OverworldLocation& location);

// How far the party sees: the best view range of the player's effects over the default, taken up to a whole tile.
int32_t RevealRange(const Player& player);

// The party at `location` uncovers the tiles within its sight, unless the map is in full view already.
void Reveal(OverworldMap& map, const Player& player, const OverworldLocation& location);

// Leaves the vehicle the party is aboard where it floats, and the party stands on `tile`, the shore it stepped onto.
void Disembark(Player& player, OverworldMap& map, OverworldTile& tile);

}  // namespace PartyPlaces
}  // namespace velmora
