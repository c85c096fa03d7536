#pragma once

#include <map>

#include "engine/view.h"

namespace velmora {

// Shows a remaining time, which it asks its owner for on each of the game flow's timer ticks.
class TextTimerVisuals : public Component {
 public:
  using CustomText = std::function<std::string(int64_t seconds, const std::string& text)>;
  static constexpr std::string_view FORMAT_PLACEHOLDER = "{time}";

  void Bind(Binder& b) override;

  // A strict timer reports its end on every tick at zero; another one once, when it gets there or starts over.
  void SetRefreshMethod(std::function<int64_t()> remainingSeconds, bool executeOnSet = true,
                        std::function<void()> onFinished = {}, std::optional<std::string> format = {},
                        bool strict = false, CustomText customText = {});
  void RegisterTimedAction(int64_t secondsBeforeTime, std::function<void()> onFinished) {
    timedActions.emplace(secondsBeforeTime, std::move(onFinished));
  }
  void SetZeroText(std::string text) { zeroText = std::move(text); }
  void SetTextColor(Color color) { displayText->SetColor(color); }
  void SetTextActive(bool value) { displayText->SetActive(value); }
  void SetText(std::string text) { displayText->SetText(std::move(text)); }
  void SecondPassed();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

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
