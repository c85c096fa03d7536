/*
 * Names the archive keys for an object's id and its marks.
 */
#include "game/save/quests/markers_data.h"

#include "core/json/archive.h"

namespace velmora {

void MarkersData::Fields(Archive& a) {
  a("markedObjectId", markedObjectId);
  a("markers", markers);
}

}  // namespace velmora
