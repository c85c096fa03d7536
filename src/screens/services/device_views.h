#pragma once

#include "engine/controls/slider.h"
#include "engine/view.h"

namespace velmora {

class INotificationCenter;
struct LocalNotification;

// What the player watches in place of a video.
class AdvertPanel : public Component {
 public:
  void Bind(Binder& b) override;
  // Whether it ran its time without being skipped.
  Task<bool> Play(double seconds);

 private:
  void Skip() { wasSkipped = true; }

  Weak<Slider> progress;
  Weak<Text> countdownText;
  bool wasSkipped = false;
};

// A notification that falls due while the game is open. It leaves by itself; a tap opens it.
class NotificationBanner : public Component {
 public:
  void Bind(Binder& b) override;
  Task<> Show(LocalNotification notification);

 private:
  void Open();

  Inject<INotificationCenter> center;
  Weak<Image> icon;
  Weak<Text> titleText;
  Weak<Text> bodyText;
  float seconds = 4;
  int32_t notificationId = 0;
};

}  // namespace velmora
