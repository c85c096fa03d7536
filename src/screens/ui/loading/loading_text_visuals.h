#pragma once

#include "engine/view.h"

namespace velmora {

// A caption followed by dots that come and go.
class LoadingTextVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  void SetText(std::string text) { descriptionText->SetText(std::move(text)); }
  const std::string& GetText() const { return descriptionText->GetText(); }

 private:
  void Update() override;

  float SecondsPerDot = 1;
  // Seconds of unscaled time.
  double lastLoadingTextUpdate = 0;
  Weak<Text> descriptionText;
  Weak<Text> dotsText;
};

}  // namespace velmora
