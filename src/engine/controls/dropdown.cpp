/*
 * Keeps an index into a list of texts and, when tapped, builds a list of buttons under the scene's
 * root to pick another. Activate makes and wires that list, and PlacePanel sets it against the
 * control. A pick closes the list first and then goes through SetValue, which reports only a real
 * change.
 */
#include "engine/controls/dropdown.h"

#include "engine/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"
#include "engine/text/text.h"

namespace velmora::engine {

void Dropdown::Bind(Binder& b) {
  Control::Bind(b);
  b("label", label);
  b("listPrefab", listPrefab);
  b("optionPrefab", optionPrefab);
  b("options", options);
  b("value", value);
  b("onValueChanged", onValueChanged);
}

void Dropdown::OnInjected() {
  Control::OnInjected();
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With no options the upper bound is -1, and the outer max still gives 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  label->SetText(options.empty() ? "" : options[static_cast<size_t>(value)]);
}

void Dropdown::Close() {
  if (list) list->Destroy();
}

void Dropdown::Activate() {
  Close();
  list = Instantiate(listPrefab, GetScene().Root());
  list->Find("blocker")->Get<Button>()->onClick.Add(this, &Dropdown::Close);
  const auto container = list->Find("options");
  for (int index = 0; const auto& text : options) {
    const auto option = Instantiate<Button>(optionPrefab, container);
    option->SetText(text);
    // The capture advances the index, once for each option.
    option->onClick.Add(this, [this, chosen = index++] {
      Close();
      SetValue(chosen);
    });
  }
  PlacePanel(*list->Find("panel"));
  onOpened();
}

// Below the control, or above it where there is no room.
void Dropdown::PlacePanel(SceneObject& panel) const {
  // The list hangs under the scene's root, so the control's rectangle is brought into the list's
  // coordinates by way of the screen.
  const Rect own = list->LocalToScreen().Inverse().Bounds(Object().ScreenRect());
  panel.SetWidth(own.Width());
  // With the control's bottom at -300, the list's at -500 and a panel 250 high, -550 is too low
  // and the panel goes above.
  const bool fitsBelow = own.min.y - panel.Size().y >= list->LocalRect().min.y;
  panel.SetPivot({0.5f, fitsBelow ? 1.0f : 0.0f});
  panel.SetLocalPosition({own.Center().x, fitsBelow ? own.min.y : own.max.y});
}

}  // namespace velmora::engine
