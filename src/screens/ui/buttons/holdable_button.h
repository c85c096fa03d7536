#pragma once

#include "engine/view.h"

namespace velmora {

// A button that ticks once when pressed and, held, again after a second and then five times a second, as a counter
// that a player holds to count up.
class HoldableButton : public Component {
 public:
  void Bind(Binder& b) override;

  Event<> onClickTick;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Pressed();
  void Released() { isPointerDown = false; }

  float initialTickTime = 1;
  float tickIntervalTime = 0.2f;
  Weak<Button> button;
  float now = 0;
  float pointerDownTime = 0;
  float lastTickTime = 0;
  bool isPointerDown = false;
  bool isTicking = false;
};

}  // namespace velmora
