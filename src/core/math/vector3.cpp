/*
 * Names the components of both three-part vectors for the archive.
 */
#include "core/math/vector3.h"

#include "core/json/archive.h"

namespace velmora {

void Vector3::Fields(Archive& a) {
  a("x", x);
  a("y", y);
  a("z", z);
}

void Vector3Int::Fields(Archive& a) {
  a("x", x);
  a("y", y);
  a("z", z);
}

}  // namespace velmora
