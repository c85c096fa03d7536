#include "game/maps/overworld/overworld_map_spawn_info.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"

namespace velmora {

OverworldMapSpawnInfo OverworldMapSpawnInfo::Copy() const {
  OverworldMapSpawnInfo copy;
  for (const auto& tile : tileInfos) copy.tileInfos.push_back(tile->Copy());
  return copy;
}

bool OverworldMapSpawnInfo::ContainsOverworldLocation(const OverworldLocation& location) const {
  return std::ranges::any_of(tileInfos, [&](const auto& tile) { return tile->location == location; });
}

bool OverworldMapSpawnInfo::operator==(const OverworldMapSpawnInfo& other) const {
  return HaveEqualValues(tileInfos, other.tileInfos);
}

void OverworldMapSpawnInfo::Fields(Archive& a) { a("tileInfos", tileInfos); }

}  // namespace velmora
