#pragma once

#include <optional>
#include <vector>

namespace velmora {

class Archive;

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes on either side. Without one the curve runs straight towards the neighbouring key; an infinite one holds
  // the value until the next key.
  std::optional<float> inTangent;
  std::optional<float> outTangent;

  void Fields(Archive& a);
};

// A cubic curve through keys in ascending order of time, level before the first and after the last.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 for a curve with no keys.
  float Evaluate(float time) const;

  void Fields(Archive& a);
};

}  // namespace velmora
