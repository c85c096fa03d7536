#pragma once

namespace velmora {

class Player;
struct ArenaMessage;

// Carries out the backend's order to repair or reset something of the local player, and has the result saved.
void HandlePlayerSystemMessage(Player& player, const ArenaMessage& message);

}  // namespace velmora
