#pragma once

#include <cstdint>

#include "game/maps/overworld/overworld_object.h"

namespace velmora {

class Archive;

// The saved level of one kind of the player's buildings.
struct PlayerBuildingData {
  PlayerBuildingData() = default;
  explicit PlayerBuildingData(OverworldObject type) : type(type), level(1) {}

  OverworldObject type{};
  int32_t level = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
