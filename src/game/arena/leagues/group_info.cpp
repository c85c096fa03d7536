/*
 * Serializes a ladder standing, its tier and step.
 */
#include "game/arena/leagues/group_info.h"

#include "core/json/archive.h"

namespace velmora {

void GroupInfo::Fields(Archive& a) {
  a("tier", tier);
  a("rank", rank);
}

}  // namespace velmora
