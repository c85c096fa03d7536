/*
 * Names the keys under which a Mark's two fields pass through an archive.
 */
#include "game/progress/markers/mark.h"

#include "core/json/archive.h"

namespace velmora {

void Mark::Fields(Archive& a) {
  a("MarkerId", markerId);
  a("DominantMarker", dominantMarker);
}

}  // namespace velmora
