#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

struct OverworldMapData;

// Hands out maps by id: authored ones from the content, generated ones from a small cache.
class IMapService {
 public:
  virtual ~IMapService() = default;

  // Empty for an unknown id.
  virtual Ref<OverworldMapData> LoadMapData(int32_t mapId) = 0;
  virtual void SetGeneratedMapData(Ref<OverworldMapData> generatedMapData) = 0;
  virtual void PurgeGeneratedMaps() = 0;
};

}  // namespace velmora
