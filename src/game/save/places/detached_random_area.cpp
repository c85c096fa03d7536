/*
 * Lists the archive keys of a detached area and its id; the area's id nests through its own
 * Fields, and the three records follow as Refs.
 */
#include "game/save/places/detached_random_area.h"

#include "core/json/archive.h"
#include "game/maps/areas/detached_random_area_event_data.h"
#include "game/maps/areas/random_area_data.h"
#include "game/save/places/player_random_area_progress.h"

namespace velmora {

void DetachedRandomAreaId::Fields(Archive& a) {
  a("type", type);
  a("id", id);
}

void DetachedRandomArea::Fields(Archive& a) {
  a("id", id);
  a("areaData", areaData);
  a("areaProgress", areaProgress);
  a("eventData", eventData);
}

}  // namespace velmora
