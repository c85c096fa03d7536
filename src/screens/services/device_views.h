#pragma once

#include "engine/controls/slider.h"
#include "engine/view.h"

namespace velmora {

class INotificationCenter;
class IAnalyticsManager;
class IRatePrompt;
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

// Asks the player for one to five stars.
class RatePromptView : public Component {
 public:
  // The answers as the analytics count them.
  static constexpr int32_t RATED = 1;
  static constexpr int32_t LATER = 0;
  static constexpr int32_t NEVER = -1;

  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;

 private:
  void Choose(int32_t count);
  void Submit();
  // "Not now" asks again another time; closing the prompt otherwise, by its cross or the back key, is a refusal.
  void Later() { Answer(LATER); }
  void Close() { Answer(NEVER); }
  void Answer(int32_t rateResult);

  Inject<IRatePrompt> prompt;
  Inject<IAnalyticsManager> analytics;
  std::vector<Weak<Image>> stars;
  Weak<Button> submitButton;
  int32_t chosen = 0;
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
