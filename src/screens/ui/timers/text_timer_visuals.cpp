/*
 * Turns a remaining time, pulled from a callback, into text. `SetRefreshMethod` stores the
 * callback and forgets the last value; each tick, and each enabling, then runs `SecondPassed`,
 * which fires the timed actions, skips an unchanged value, draws the text and reports the end.
 * `timerSecsPresented` carries the state from tick to tick, with -1 for nothing presented yet.
 */
#include "screens/ui/timers/text_timer_visuals.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_formatter.h"
#include "game/session/i_game_flow.h"

namespace velmora {

void TextTimerVisuals::Bind(Binder& b) {
  b.Optional("displayText", displayText);
  b("shouldShorten", shouldShorten);
  b("timeUnitCount", timeUnitCount);
  b("zeroText", zeroText);
  b("formatText", formatText);
  b("digitalClockFormat", digitalClockFormat);
}

// The label is optional: without one this call is logged, while `SetText` passes over it silently.
void TextTimerVisuals::SetTextColor(Color color) {
  if (!displayText)
    return VortisanLogger::LogReportedError("displayText nor displayTextPro are set in TimerTextVisuals!",
                                            "TextTimerVisuals.TextColor");
  displayText->SetColor(color);
}

void TextTimerVisuals::SetTextActive(bool value) {
  if (!displayText)
    return VortisanLogger::LogReportedError("displayText nor displayTextPro are set in TimerTextVisuals!",
                                            "TextTimerVisuals.SetTextActive");
  displayText->SetActive(value);
}

void TextTimerVisuals::OnEnabled() {
  if (auto* flow = ProjectServicesLocator::TryLocate<IGameFlow>())
    UntilDisabled().Add(flow->onPerformTimerUpdate, &TextTimerVisuals::SecondPassed);
  // Draws at once, so that a text just enabled does not show an old time until the next tick.
  SecondPassed();
}

void TextTimerVisuals::SetRefreshMethod(std::function<int64_t()> remainingSeconds, bool executeOnSet,
                                        std::function<void()> onFinished, std::optional<std::string> format,
                                        bool strict, CustomText customText) {
  refreshMethod = std::move(remainingSeconds);
  onTimerFinished = std::move(onFinished);
  isStrict = strict;
  // Makes the next pass draw even if the new timer has the same seconds left, and keeps the old
  // timer's last value from counting as an end.
  timerSecsPresented = -1;
  // An omitted format or custom text leaves the earlier one in place, whereas an omitted
  // `onFinished` has cleared the old callback above.
  if (format) formatText = *format;
  if (customText) toCustomText = std::move(customText);
  if (executeOnSet) SecondPassed();
}

void TextTimerVisuals::SecondPassed() {
  if (!refreshMethod) return;
  const int64_t seconds = std::max<int64_t>(0, refreshMethod());
  // Comes before the check for an unchanged value, so an action repeats when several ticks see the
  // same second. A second that is jumped over, such as 10 between 11 and 9, runs nothing.
  for (auto [action, end] = timedActions.equal_range(seconds); action != end; ++action) action->second();
  if (seconds == timerSecsPresented) return;
  // Without strict, 2, 1, 0 ends at the 0, and so does a jump from 5 to 0. Going from 1 to 60 also
  // counts as an end, with 60 drawn. A first value of 0 after -1 does not.
  const bool restsAtZero = isStrict && seconds == 0;
  // A strict timer resting at zero reports its end on every tick, so its owner can wait there for the next period.
  const bool hasFinished = restsAtZero || timerSecsPresented == 1 || (timerSecsPresented > 0 && seconds == 0);
  // A strict timer does not store its zero, or the next tick would find it unchanged and return
  // before reporting.
  if (!restsAtZero) timerSecsPresented = seconds;
  const std::string text = restsAtZero ? zeroText : TextFor(seconds);
  SetText(toCustomText ? toCustomText(seconds, text) : text);
  // A copy, as it may set another.
  if (const auto finished = onTimerFinished; hasFinished && finished) finished();
}

// Puts the time in place of the first placeholder: "Ends in {time}" with "5m" gives "Ends in 5m".
// A format without the placeholder replaces the time altogether, and an empty time stays empty,
// with no format around it.
std::string TextTimerVisuals::TextFor(int64_t seconds) const {
  const std::string time = digitalClockFormat ? TimeFormatter::DigitalClockFormatter(seconds)
                                              : TimeFormatter::FormatTimer(seconds, shouldShorten, timeUnitCount);
  if (time.empty() || formatText.empty()) return time;
  const size_t at = formatText.find(FORMAT_PLACEHOLDER);
  return at == formatText.npos ? formatText : std::string(formatText).replace(at, FORMAT_PLACEHOLDER.size(), time);
}

}  // namespace velmora
