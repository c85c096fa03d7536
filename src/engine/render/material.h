#pragma once

#include "core/math/color.h"
#include "core/text/enum.h"

namespace velmora::engine {

// How a picture's own colours are changed before it is tinted. A silhouette is flat white, so the tint is its colour.
VELMORA_ENUM(Material, Default, Greyscale, Ghost, Cannibal, Silhouette);

Color ApplyMaterial(Material material, const Color& color);

}  // namespace velmora::engine
