/*
 * Hands an expedition's definition to an Archive under JSON names.
 */
#include "game/maps/areas/expedition_data.h"

#include "core/json/archive.h"

namespace velmora {

// sortingOrder isn't listed, so it doesn't pass through the archive.
void ExpeditionData::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("rewardLevel", rewardLevel);
  a("maxProgressLevel", maxProgressLevel);
  a("powerReqLevel", powerReqLevel);
  a("maxPartySize", maxPartySize);
  a("factionRestriction", factionRestriction);
  a("artifactSeries", artifactSeries);
}

}  // namespace velmora
