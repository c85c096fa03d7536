/*
 * Archives a location together with the type of object there.
 */
#include "game/data/places/typed_overload_location.h"

#include "core/json/archive.h"

namespace velmora {

void TypedOverloadLocation::Fields(Archive& a) {
  a("location", location);
  a("type", type);
}

}  // namespace velmora
