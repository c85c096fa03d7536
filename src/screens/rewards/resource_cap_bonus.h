#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// A resource's cap raised: its picture and the old cap, an arrow, its picture and the new one.
class ResourceCapBonus : public Component {
 public:
  void Bind(Binder& b) override;
  void Show(const std::string& title, const std::string& resourceSprite, int32_t startAmount, int32_t endAmount);

 private:
  Weak<Text> titleText;
  Weak<Text> startAmountText;
  Weak<Text> endAmountText;
  Weak<Image> startImage;
  Weak<Image> endImage;
};

}  // namespace velmora
