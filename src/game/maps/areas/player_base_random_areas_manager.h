#pragma once

#include "core/ownership/tracked.h"

namespace velmora {

class Player;

// A player's campaign areas.
class PlayerBaseRandomAreasManager : public Tracked {
 protected:
  explicit PlayerBaseRandomAreasManager(Player& player) : player(player) {}

  Player& player;
};

}  // namespace velmora
