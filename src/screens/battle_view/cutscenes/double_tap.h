#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/view.h"

namespace velmora {

// Two taps less than this apart are a double tap.
inline constexpr double DOUBLE_TAP_SECONDS = 0.75;

// The skip prompt of a cutscene: a double tap hides the prompt and asks the scene's cutscene to skip.
class DoubleTapToSkip : public Component, public engine::IPointerHandler {
 public:
  void Bind(Binder& b) override;
  void OnTap(const engine::PointerEvent& event) override;
  void RequestSkip();

 protected:
  void OnCreated() override;

 private:
  double lastTimeClick = 0;
};

// Raises its event on a double tap.
class DoubleTapListener : public Component, public engine::IPointerHandler {
 public:
  void Bind(Binder& b) override;
  void OnTap(const engine::PointerEvent& event) override;

  Event<> OnDoubleTapEvent;

 private:
  double lastTimeClick = -DOUBLE_TAP_SECONDS;
};

}  // namespace velmora
