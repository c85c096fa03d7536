#pragma once

#include <functional>

#include "engine/view.h"

namespace velmora {

VELMORA_ENUM(TimerTextFormatting, Seconds = 0, ShortText = 1);

// A remaining time beside a clock whose picture says whether the time runs, runs faster or stands still. It asks its
// owner for the seconds on each of the game flow's timer ticks and redraws only when they change.
class TimerVisuals : public Component {
 public:
  using TimerGetSeconds = std::function<int64_t()>;
  using TextFormatting = TimerTextFormatting;

  void Bind(Binder& b) override;
  // Nothing is drawn before the next tick.
  void SetRefreshMethod(TimerGetSeconds method) { refreshMethod = std::move(method); }
  // The flag set last decides the clock's picture.
  void SetIsBoosted(bool value);
  void SetIsPaused(bool value);
  int64_t TimerSecsPresented() const { return timerSecsPresented; }
  void SecondPassed();

  // Runs when the time shown reaches zero.
  std::function<void()> OnTimerCompleted;

 protected:
  void OnEnabled() override;

 private:
  std::string TextFor(int64_t seconds) const;

  SpriteRef timerBoosted;
  SpriteRef timerRegular;
  SpriteRef timerPaused;
  TextFormatting formatting = TextFormatting::Seconds;
  std::string prependText;
  Weak<Image> timerIcon;
  Weak<Text> timeLabel;
  Weak<Text> timeLabelRegular;
  int64_t timerSecsPresented = -1;
  bool isBoosted = false;
  bool isPaused = false;
  TimerGetSeconds refreshMethod;
};

}  // namespace velmora
