#pragma once

#include <cstdint>

namespace velmora {

// The pictures of mines and camps by their level.
namespace UnlockableAssets {
inline constexpr int32_t MIN_UNLOCKABLE_LEVEL = 0;
inline constexpr int32_t MAX_UNLOCKABLE_LEVEL = 100;
inline constexpr int32_t MIN_UNLOCKABLE_IMAGE_LEVEL = 1;
inline constexpr int32_t MAX_UNLOCKABLE_IMAGE_LEVEL = 11;  // exclusive
inline constexpr int32_t MaxUnlockableImageLevel = MAX_UNLOCKABLE_IMAGE_LEVEL - 1;
// 0-9 give 1, 10-19 give 2, ... and 90-100 give 10.
int32_t ImageForUnlockableLevel(int32_t level);
}  // namespace UnlockableAssets

}  // namespace velmora
