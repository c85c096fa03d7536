#pragma once

#include "core/ownership/tracked.h"

namespace velmora {

class Player;

// A player's expeditions: one for each definition of the static data, over the player's saved progress.
class ExpeditionManager : public Tracked {
 public:
  explicit ExpeditionManager(Player& player);
};

}  // namespace velmora
