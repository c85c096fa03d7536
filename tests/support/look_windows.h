#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace velmora {

// The shapes of window that a look is checked at: the phone's, a wider one, a landscape desktop's and the small window
// that a 1366x768 desktop opens.
inline auto LookWindows() {
  return testing::Values(std::pair(750, 1334), std::pair(900, 1334), std::pair(1300, 900), std::pair(388, 691));
}

// "750x1334", as a test of one window is named.
inline std::string WindowName(const testing::TestParamInfo<std::pair<int, int>>& info) {
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

}  // namespace velmora
