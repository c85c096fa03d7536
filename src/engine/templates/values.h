#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/animation_curve.h"
#include "core/text/enum.h"
#include "engine/geometry/rect.h"

// How plain values are written in templates. Each parser answers false, and leaves the value alone, on bad text.
namespace velmora::engine {

// Splits at spaces and commas.
std::vector<std::string_view> SplitWords(std::string_view text);
// Splits at `separator` and trims the pieces; empty pieces are dropped.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator);
// In lower case, without spaces, hyphens and underscores, so that "top-left" names TopLeft.
std::string SimplifiedName(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

bool ParseNumbers(std::string_view text, std::vector<float>& numbers);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int32_t& value);
bool ParseValue(std::string_view text, int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
// A backslash followed by "n" is a line break.
bool ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
bool ParseValue(std::string_view text, Vector2& value);
// "all", "horizontal vertical" or "left top right bottom".
bool ParseValue(std::string_view text, Insets& value);
// "time:value time:value ...", eased in and out at each key.
bool ParseValue(std::string_view text, AnimationCurve& value);
// By name or by number.
bool ParseEnumValue(std::string_view text, const EnumInfo& info, int32_t& value);

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
  int32_t number = 0;
  if (!ParseEnumValue(text, DescribeEnum(value), number)) return false;
  value = static_cast<E>(number);
  return true;
}

}  // namespace velmora::engine
