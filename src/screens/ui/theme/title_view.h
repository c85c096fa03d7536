#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// A screen's heading, in one text.
class TitleView : public Component {
 public:
  void Bind(Binder& b) override {
    Component::Bind(b);
    b("titleText", titleText);
  }
  void SetTitle(const std::string& title) { titleText->SetText(title); }

 private:
  Weak<Text> titleText;
};

}  // namespace velmora
