#pragma once

#include "engine/controls/control.h"

namespace velmora::engine {

class Text;

// Shows the chosen option in the Text with id "label", and opens a list of all of them above everything else.
// The list's template has a Button "blocker", a "panel" and a container "options"; an option's is a Button with a
// label.
class Dropdown : public Control {
 public:
  void Bind(Binder& b) override;

  const std::vector<std::string>& Options() const { return options; }
  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  bool IsOpen() const { return static_cast<bool>(list); }
  // The list while it is open.
  Weak<SceneObject> OpenList() const { return list; }
  void Close();

  Event<int> onValueChanged;
  // Its list has opened, with every option in it.
  Event<> onOpened;

 protected:
  void OnInjected() override;
  void OnDisabled() override { Close(); }
  void Activate() override;

 private:
  void PlacePanel(SceneObject& panel) const;

  Weak<Text> label;
  TemplateRef listPrefab;
  TemplateRef optionPrefab;
  std::vector<std::string> options;
  int32_t value = 0;
  Weak<SceneObject> list;
};

}  // namespace velmora::engine
