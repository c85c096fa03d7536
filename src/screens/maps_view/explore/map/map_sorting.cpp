/*
 * Puts an object into the map's shared standing order, sorted by height on screen; one without a
 * Sortable is left unchanged.
 */
#include "screens/maps_view/explore/map/map_sorting.h"

#include "engine/render/sorting.h"

namespace velmora {

void StandAmongTheTrees(SceneObject& object) {
  if (const auto sortable = object.Get<Sortable>()) {
    sortable->SetSortingOrder(STANDING_ORDER);
    sortable->SetSortByY(true);
  }
}

}  // namespace velmora
