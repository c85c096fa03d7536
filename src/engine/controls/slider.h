#pragma once

#include "engine/controls/control.h"

namespace velmora::engine {

// A value between two limits. The element with id "fill" spans that share of its parent (a picture that is not sliced
// is cut instead), and the one with id "handle" stands at it. Without a handle it is a bar, which takes no input.
class Slider : public Control, public IDragHandler {
 public:
  void Bind(Binder& b) override;

  float Value() const { return value; }
  // Kept within the limits.
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float limit) { SetRange(minValue, limit); }
  void SetRange(float min, float max);
  float NormalizedValue() const;
  void SetNormalizedValue(float share);
  Weak<SceneObject> Fill() const { return fill; }

  Event<float> onValueChanged;

  bool WantsPresses() const override { return static_cast<bool>(handle); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(const PointerEvent&) const override { return handle && IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnInjected() override;

 private:
  void ShowFill(float share);

  Weak<SceneObject> fill;
  Weak<SceneObject> handle;
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
};

}  // namespace velmora::engine
