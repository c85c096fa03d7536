/*
 * Holds a number between two limits and shows it as a fill, a handle or both. Every change, from
 * code or from a finger, ends in SetValueWithoutNotify, which limits the value and redraws;
 * SetValue adds the event.
 */
#include "engine/controls/slider.h"

#include "core/math/mathf.h"
#include "engine/render/sprite_graphics.h"
#include "engine/templates/binder.h"

namespace velmora::engine {

void Slider::Bind(Binder& b) {
  Control::Bind(b);
  b.Optional("fill", fill);
  b.Optional("handle", handle);
  b("value", value);
  b("minValue", minValue);
  b("maxValue", maxValue);
  b("wholeNumbers", wholeNumbers);
  b("onValueChanged", onValueChanged);
}

void Slider::OnInjected() {
  Control::OnInjected();
  SetValueWithoutNotify(value);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  // Compared after limiting, so pushing beyond a limit that is already reached raises nothing.
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // Rounding comes first, so the limits have the last word. NaN becomes the lower limit.
  value = std::isnan(wanted) ? minValue : Clamp(wholeNumbers ? Round(wanted) : wanted, minValue, maxValue);
  const float share = NormalizedValue();
  if (fill) ShowFill(share);
  // Anchored at a share of its parent, the handle keeps its place when the track is resized.
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::ShowFill(float share) {
  const auto picture = fill->Get<SpriteGraphic>();
  if (picture && picture->GetSprite() && !picture->GetSprite()->IsSliced()) return picture->SetFillAmount(share);
  fill->SetActive(share > 0);
  if (share > 0) fill->SetAnchors({0, 0}, {share, 1});
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  // Redraws even if the value stays: 5 goes from half of 0 to 10 to a quarter of 0 to 20.
  SetValue(value);
}

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float share) { SetValue(Mathf::Lerp(minValue, maxValue, share)); }

void Slider::OnDrag(const PointerEvent& event) {
  // OnPointerDown calls this directly, so the check is needed here; it also ensures that there is
  // a handle below.
  if (!WantsDrag(event)) return;
  const SceneObject& track = *handle->Parent();
  const Rect span = track.LocalRect();
  SetNormalizedValue(InverseLerp(span.min.x, span.max.x, track.FromScreen(event.position).x));
}

}  // namespace velmora::engine
