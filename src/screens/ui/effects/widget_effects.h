#pragma once

#include "engine/view.h"

namespace velmora {

class Character;

namespace engine {
class Slider;
}

// A slider that follows one hero's health.
class HPSlider : public Component {
 public:
  Ref<Character> charToTrack;

 protected:
  void OnStarted() override;

 private:
  void Update() override;

  Weak<Slider> mySlider;
};

// The badge on a panel: "!", "NEW", a number, or a plain green dot.
class PanelNotificationController : public Component {
 public:
  void Bind(Binder& b) override;
  void DisableAll();
  void SetNewNotification();
  void SetExclamationNotification();
  void ShowGreenNotification();
  void SetNumberedNotification(int32_t number);

 private:
  Weak<SceneObject> exclamationNotification;
  Weak<SceneObject> newIndication;
  Weak<SceneObject> numberedNotification;
  Weak<Text> numberedText;
};

// A popup that pops as it opens: a little small, a little past its size, a little under, and still.
class PopupAnimation : public Component {
 public:
 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Task<> Pop();

  Vector2 defaultLocalScale{1, 1};
};

}  // namespace velmora
