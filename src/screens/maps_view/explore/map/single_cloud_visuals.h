#pragma once

#include "engine/view.h"

namespace velmora {

// One cloud of the fog. When its tile is uncovered it drifts apart and fades over a little while, then hides; shown
// again meanwhile, it stops fading at once.
class SingleCloudVisuals : public Component {
 public:
  static constexpr float DISAPPEAR_SECONDS = 2;

  void Show();
  // Only while the cloud is in the scene; without the animation it hides at once.
  void Disappear(bool animated);
  bool IsDisappearing() const { return isDisappearing; }

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  Task<> Hide(bool animated);

  Vector2 shownScale{1, 1};
  bool isDisappearing = false;
};

}  // namespace velmora
