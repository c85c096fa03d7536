/*
 * Runs an on/off control and the group that keeps its toggles exclusive. A change goes through
 * Switch, which stores the state, shows it, switches the group's others off and then raises
 * onValueChanged.
 */
#include "engine/controls/toggle.h"

#include "engine/templates/binder.h"

namespace velmora::engine {

void ToggleGroup::Bind(Binder& b) { b("allowSwitchOff", allowSwitchOff); }

std::vector<Weak<Toggle>> ToggleGroup::Toggles() const {
  // A copy, so handlers that change the group's membership do not disturb the loop in
  // SwitchOthersOff.
  auto living = toggles;
  std::erase(living, nullptr);
  return living;
}

void Toggle::Bind(Binder& b) {
  Control::Bind(b);
  b.Optional("on", on);
  b.Optional("off", off);
  b.Optional("group", group);
  b("isOn", isOn);
  b("onValueChanged", onValueChanged);
}

void Toggle::OnInjected() {
  Control::OnInjected();
  SetGroup(group ? group : Object().GetInParents<ToggleGroup>());
  ShowState();
}

void Toggle::SetGroup(Weak<ToggleGroup> value) {
  if (group) std::erase(group->toggles, this);
  group = std::move(value);
  if (!group) return;
  std::erase(group->toggles, nullptr);
  group->toggles.emplace_back(this);
  if (isOn) SwitchOthersOff(false);
}

void Toggle::Activate() {
  if (!isOn || !group || group->AllowsSwitchOff()) SetOn(!isOn);
}

void Toggle::Switch(bool value, bool notify) {
  if (std::exchange(isOn, value) == value) return;
  ShowState();
  if (value) SwitchOthersOff(notify);
  // A handler of another toggle may have switched this one back meanwhile; that nested call has
  // reported the newer state, so the outdated one stays unsaid.
  if (notify && isOn == value) onValueChanged(value);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!group) return;
  for (const auto& other : group->Toggles()) {
    if (other && other != this && isOn) other->Switch(false, notify);
  }
}

void Toggle::ShowState() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace velmora::engine
