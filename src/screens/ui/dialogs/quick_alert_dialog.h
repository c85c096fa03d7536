#pragma once

#include "engine/view.h"

namespace velmora {

// A short text that floats up over a place, such as "Level Up!", and goes by itself.
class QuickAlertDialog : public Component {
 public:
  static constexpr float SECONDS_SHOWN = 1.5f;
  static constexpr char TEMPLATE[] = "ui/dialogs/quick_alert";

  static Weak<QuickAlertDialog> LoadQuickAlert(const std::string& text, Color color, Weak<SceneObject> container);
  static Weak<QuickAlertDialog> LoadQuickAlert(const std::string& text, Color color, Weak<SceneObject> container,
                                               Vector2 worldPosition);
  static Weak<QuickAlertDialog> LoadQuickLevelUp(Weak<SceneObject> container, Color color);

  void Bind(Binder& b) override;
  void Load(const std::string& value, Color color);

 private:
  Weak<Text> text;
  Weak<Canvas> canvas;
};

}  // namespace velmora
