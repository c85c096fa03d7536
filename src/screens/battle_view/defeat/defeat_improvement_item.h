#pragma once

#include <functional>
#include <string>

#include "engine/view.h"

namespace velmora {

// One row of advice on the defeat popup: a picture, what to do, and the button that leads there.
class DefeatImprovementItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const std::string& name, const std::string& buttonText, const std::string& headerText,
            const TemplateRef& image, std::function<void()> clickAction);

 private:
  Weak<Button> actionButton;
  Weak<Text> actionButtonText;
  Weak<SceneObject> image;
  Weak<Text> descriptionText;
};

}  // namespace velmora
