#pragma once

#include "game/arena/arena_types.h"
#include "game/data/enums/tavern_type.h"
#include "game/shop/summons/tavern_location.h"

namespace velmora {

// The tavern that sells the orbs of an arena's heroes, and where it stands.
namespace ArenaTypesExtensions {
TavernType GetTavernType(ArenaTypes type);
TavernLocation GetTavernLocation(ArenaTypes type);
}  // namespace ArenaTypesExtensions

}  // namespace velmora
