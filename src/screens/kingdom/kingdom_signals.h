#pragma once

#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/session/scenes/scene_messages.h"

// The signals that the kingdom's scene hears on its bus: from its own screens, and from a lesson that points at a
// building.

namespace velmora {

// Asks the Kingdom scene to open one of its screens, as if it had been loaded with that input.
struct KingdomSceneOpenScreenRequestedSignal {
  KingdomScreenToShow screenToShow = KingdomScreenToShow::None;
};

// Asks the kingdom to centre on one building on the next frame.
struct RequestFocusOnKingdomStructureSignal {
  KingdomStructureType structureType = KingdomStructureType::Castle;
};

}  // namespace velmora
