#include "platform/device/safe_area.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text/string_functions.h"
#include "platform/settings.h"

namespace velmora {
namespace {

constexpr char INSETS_SETTING[] = "safeAreaInsets";

// Left, top, right and bottom; nothing unless all four are numbers of pixels.
std::optional<std::array<float, 4>> Insets() {
  std::array<float, 4> insets{};
  size_t count = 0;
  for (const std::string& word : Split(Settings::GetString(INSETS_SETTING), ' ')) {
    if (word.empty()) continue;
    const auto number = ParseDouble(word);
    if (!number || count == insets.size()) return std::nullopt;
    insets.at(count++) = std::max(0.0f, static_cast<float>(*number));
  }
  if (count != insets.size()) return std::nullopt;
  return insets;
}

}  // namespace

WindowArea SafeArea(int width, int height) {
  const WindowArea whole{0, 0, static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0))};
  const auto insets = Insets();
  if (!insets) return whole;
  const auto [left, top, right, bottom] = *insets;
  // Insets that meet or cross leave an empty area where they meet, never a negative one.
  const float x = std::min(left, whole.width);
  const float y = std::min(top, whole.height);
  return {x, y, std::max(0.0f, whole.width - right - x), std::max(0.0f, whole.height - bottom - y)};
}

}  // namespace velmora
