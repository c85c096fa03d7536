#pragma once

#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {

class Archive;

// A visited place, and what stands there.
struct TypedOverloadLocation {
  OverworldLocation location;
  OverworldObject type{};

  void Fields(Archive& a);
};

}  // namespace velmora
