#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class OverworldTile;
struct OverworldLocation;
struct OverworldMapData;

// The live map over one map's data.
class OverworldMap : public Tracked {
 public:
  const Ref<OverworldMapData>& MapData() const { return mapRawData; }
  // Empty for a location that is not on this map.
  Ref<OverworldTile> TryGetTile(const OverworldLocation& location) const;

 private:
  Ref<OverworldMapData> mapRawData;
};

}  // namespace velmora
