#pragma once

#include "engine/controls/control.h"

namespace velmora::engine {

class Toggle;

// Keeps at most one of its toggles on, hidden ones included.
class ToggleGroup : public Component {
 public:
  void Bind(Binder& b) override;

  // Whether tapping the toggle that is on switches it off.
  bool AllowsSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
  std::vector<Weak<Toggle>> Toggles() const;

 private:
  friend class Toggle;

  std::vector<Weak<Toggle>> toggles;
  bool allowSwitchOff = false;
};

// Shows the element with id "on" while it is on, and the one with id "off" while it is off.
// Unless it names a `group`, it belongs to the nearest one above it, if any.
class Toggle : public Control {
 public:
  void Bind(Binder& b) override;

  bool IsOn() const { return isOn; }
  // The group's other toggle goes off, and says so, before this one says that it is on.
  void SetOn(bool value) { Switch(value, true); }
  void SetOnWithoutNotify(bool value) { Switch(value, false); }
  Weak<ToggleGroup> Group() const { return group; }
  void SetGroup(Weak<ToggleGroup> value);

  Event<bool> onValueChanged;

 protected:
  void OnInjected() override;
  void Activate() override;

 private:
  void Switch(bool value, bool notify);
  void SwitchOthersOff(bool notify);
  void ShowState();

  Weak<SceneObject> on;
  Weak<SceneObject> off;
  Weak<ToggleGroup> group;
  bool isOn = false;
};

}  // namespace velmora::engine
