#pragma once

#include <map>

#include "engine/view.h"

namespace velmora {

class ITextTimerVisuals {
 public:
  using CustomText = std::function<std::string(int64_t seconds, const std::string& text)>;

  virtual ~ITextTimerVisuals() = default;
  virtual void SetZeroText(std::string text) = 0;
  virtual void SetTextColor(Color color) = 0;
  // A strict timer reports its end on every tick at zero; another one once, when it gets there or starts over.
  virtual void SetRefreshMethod(std::function<int64_t()> remainingSeconds, bool executeOnSet = true,
                                std::function<void()> onFinished = {}, std::optional<std::string> format = {},
                                bool strict = false, CustomText customText = {}) = 0;
  // Runs on every tick while exactly that many seconds remain.
  virtual void RegisterTimedAction(int64_t secondsBeforeTime, std::function<void()> onFinished) = 0;
  virtual void SetTextActive(bool value) = 0;
};

// Shows a remaining time, which it asks its owner for on each of the game flow's timer ticks.
class TextTimerVisuals : public Component, public ITextTimerVisuals {
 public:
  static constexpr std::string_view FORMAT_PLACEHOLDER = "{time}";

  void Bind(Binder& b) override;

  void SetRefreshMethod(std::function<int64_t()> remainingSeconds, bool executeOnSet = true,
                        std::function<void()> onFinished = {}, std::optional<std::string> format = {},
                        bool strict = false, CustomText customText = {}) override;
  void RegisterTimedAction(int64_t secondsBeforeTime, std::function<void()> onFinished) override {
    timedActions.emplace(secondsBeforeTime, std::move(onFinished));
  }
  void SetZeroText(std::string text) override { zeroText = std::move(text); }
  void SetTextColor(Color color) override;
  void SetTextActive(bool value) override;
  void SetText(std::string text) {
    if (displayText) displayText->SetText(std::move(text));
  }
  void SecondPassed();

 protected:
  void OnEnabled() override;

 private:
  std::string TextFor(int64_t seconds) const;

  Weak<Text> displayText;
  bool shouldShorten = false;
  int32_t timeUnitCount = 3;
  std::string zeroText;
  std::string formatText;
  bool digitalClockFormat = false;
  std::function<int64_t()> refreshMethod;
  int64_t timerSecsPresented = -1;
  std::multimap<int64_t, std::function<void()>> timedActions;
  std::function<void()> onTimerFinished;
  bool isStrict = false;
  CustomText toCustomText;
};

}  // namespace velmora
