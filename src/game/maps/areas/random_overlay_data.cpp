/*
 * Ties the overlay rules and their weighted options to archive keys; the strings belong to the
 * stored format and must outlast any renaming of members.
 */
#include "game/maps/areas/random_overlay_data.h"

#include "core/json/archive.h"

namespace velmora {

void RandomOverlayDataSubTypes::Fields(Archive& a) {
  a("type", type);
  a("subType", subType);
  a("weight", weight);
}

void RandomOverlayData::Fields(Archive& a) {
  a("type", type);
  a("terrainBaseType", terrainBaseType);
  a("overlayOptions", overlayOptions);
  a("noneChance", noneChance);
  a("checkSurroundings", checkSurroundings);
  a("frameStart", frameStart);
  a("frameEnd", frameEnd);
}

}  // namespace velmora
