#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

// The level-up altar's preview: the levels gained on top of the target's level, and the experience put into the last
// level reached (with no level gained, the experience added within the current level).
struct XpParams {
  int32_t additionalLevels = 0;
  int32_t additionalXpGainedInLevel = 0;

  bool operator==(const XpParams&) const = default;
};

using XpParamsFunc = std::function<XpParams()>;

}  // namespace velmora
