/*
 * Recolours by lightness, save that Default changes nothing and Silhouette is white throughout;
 * only Ghost changes the alpha.
 */
#include "engine/render/material.h"

namespace velmora::engine {

Color ApplyMaterial(Material material, const Color& color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  switch (material) {
    case Material::Default:
      break;
    case Material::Greyscale:
      return {light, light, light, color.a};
    case Material::Ghost:
      // Black becomes (0.25, 0.5, 0.65) and white (0.8, 1, 1), at three quarters of the alpha.
      return {0.25f + 0.55f * light, 0.5f + 0.5f * light, 0.65f + 0.35f * light, color.a * 0.75f};
    case Material::Cannibal:
      return {0.2f + 0.8f * light, 0.45f * light, 0.4f * light, color.a};
    case Material::Silhouette:
      return {1, 1, 1, color.a};
  }
  return color;
}

}  // namespace velmora::engine
