#pragma once

#include "engine/controls/control.h"

namespace velmora::engine {

class Text;

// Shows what is typed in the Text with id "label", never as markup. The element with id "placeholder" shows while it
// is empty, and the one with id "caret" blinks at its end.
class TextInput : public Control, public IKeyboardHandler {
 public:
  void Bind(Binder& b) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  void Focus();
  void Unfocus();
  bool IsFocused() const;

  Event<const std::string&> onValueChanged;
  // Enter was pressed in a single line.
  Event<const std::string&> onSubmit;
  // The keyboard was lost, in whatever way.
  Event<const std::string&> onEndEdit;

  void OnTyped(std::string_view typed) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 protected:
  void OnInjected() override;
  void OnDisabled() override { Unfocus(); }
  void Activate() override { Focus(); }

 private:
  Task<> BlinkCaret();

  Weak<Text> label;
  Weak<SceneObject> placeholder;
  Weak<SceneObject> caret;
  std::string text;
  int32_t characterLimit = 0;
  bool multiline = false;
  Task<> blinking;
};

}  // namespace velmora::engine
