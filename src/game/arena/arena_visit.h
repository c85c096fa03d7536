#pragma once

#include "game/arena/arena_types.h"

namespace velmora {

class IPlayModesManager;
class Player;

// What the player's first visit to an arena leaves on the maps.
namespace ArenaVisit {

// Marks `type`'s arena visited, with the tavern that sells its orbs found first if it was not, and the tournaments'
// play mode seen. Nothing on the arena's later visits.
void Visit(Player& player, IPlayModesManager& playModes, ArenaTypes type);

}  // namespace ArenaVisit
}  // namespace velmora
