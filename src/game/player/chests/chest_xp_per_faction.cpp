/*
 * Binds a faction's chest level, progress and faction to their JSON keys.
 */
#include "game/player/chests/chest_xp_per_faction.h"

#include "core/json/archive.h"
#include "game/data/enums/chest_faction.h"

namespace velmora {

void ChestXpPerFaction::Fields(Archive& a) {
  a("level", level);
  a("totalXp", totalXp);
  a("faction", faction);
}

}  // namespace velmora
