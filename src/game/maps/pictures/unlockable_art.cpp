/*
 * Turns the level of a mine or camp into the number of its picture.
 */
#include "game/maps/pictures/unlockable_art.h"

#include <algorithm>

#include "core/math/mathf.h"

namespace velmora {

int32_t UnlockableAssets::ImageForUnlockableLevel(int32_t level) {
  const int32_t image = MathHelpers::ConvertRange(MIN_UNLOCKABLE_LEVEL, MAX_UNLOCKABLE_LEVEL,
                                                  MIN_UNLOCKABLE_IMAGE_LEVEL, MAX_UNLOCKABLE_IMAGE_LEVEL, level);
  // Scaled linearly, level 100 lands on the exclusive end, 11; the clamp makes it 10.
  return std::clamp(image, MIN_UNLOCKABLE_IMAGE_LEVEL, MaxUnlockableImageLevel);
}

}  // namespace velmora
