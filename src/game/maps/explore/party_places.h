#pragma once

#include <cstdint>

namespace velmora {

class OverworldMap;
class OverworldTile;
class Player;
struct OverworldLocation;

// Where the exploring party stands on the map and what it is aboard: the tiles it walks onto, the ships it boards and
// leaves, and how far it sees as it goes.
namespace PartyPlaces {

// Boards the vehicle that stands on `tile`, and the party stands there aboard it.
void Board(Player& player, OverworldMap& map, OverworldTile& tile);

// Leaves the vehicle the party is aboard where it floats, and the party stands on `tile`, the shore it stepped onto.
void Disembark(Player& player, OverworldMap& map, OverworldTile& tile);

}  // namespace PartyPlaces
}  // namespace velmora
