#pragma once

#include <cstdint>
#include <optional>

#include "core/ownership/event.h"

namespace velmora {

struct UpdateCanvasesArgs {
  int32_t baseSortingIndex = 0;
  int32_t additionalOffset = 0;
};

// A screen, or a relay on it, that announces its place in the draw order.
class ISortingLayerUpdater {
 public:
  virtual ~ISortingLayerUpdater() = default;
  // Empty until it has a place.
  virtual std::optional<UpdateCanvasesArgs> GetCanvasesArgs() const = 0;

  Event<UpdateCanvasesArgs> onUpdateCanvases;
};

}  // namespace velmora
