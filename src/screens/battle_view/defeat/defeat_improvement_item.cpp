#include "screens/battle_view/defeat/defeat_improvement_item.h"

#include "engine/controls/button.h"
#include "engine/text/text.h"

namespace velmora {

void DefeatImprovementItem::Bind(Binder& b) {
  Component::Bind(b);
  b("actionButton", actionButton);
  b("actionButtonText", actionButtonText);
  b("image", image);
  b("descriptionText", descriptionText);
}

void DefeatImprovementItem::Init(const std::string& name, const std::string& buttonText, const std::string& headerText,
                                 const TemplateRef& imageTemplate, std::function<void()> clickAction) {
  Object().SetName(name);
  actionButtonText->SetText(buttonText);
  descriptionText->SetText(headerText);
  // The picture's slot holds its place in the row until the advice's own picture fills it.
  if (image) {
    image->DestroyChildren();
    if (imageTemplate) Instantiate(imageTemplate, image);
  }
  actionButton->onClick.Add(this, [action = std::move(clickAction)] {
    if (action) action();
  });
}

}  // namespace velmora
