/*
 * Polls a callback for the seconds left on each timer tick while enabled, and writes them behind a
 * prefix to whichever of two optional labels is bound. The boosted and paused flags change only
 * the icon; the countdown does not read them. `timerSecsPresented` holds the last value drawn.
 */
#include "screens/ui/timers/timer_visuals.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_formatter.h"
#include "game/session/i_game_flow.h"

namespace velmora {

void TimerVisuals::Bind(Binder& b) {
  b("timerBoosted", timerBoosted);
  b("timerRegular", timerRegular);
  b("timerPaused", timerPaused);
  b("formatting", formatting);
  b("prependText", prependText);
  b.Optional("timerIcon", timerIcon);
  b.Optional("timeLabel", timeLabel);
  b.Optional("timeLabelRegular", timeLabelRegular);
}

void TimerVisuals::OnEnabled() {
  if (auto* flow = ProjectServicesLocator::TryLocate<IGameFlow>())
    UntilDisabled().Add(flow->onPerformTimerUpdate, &TimerVisuals::SecondPassed);
}

void TimerVisuals::SetIsBoosted(bool value) {
  // A repeated value returns before the icon is touched, so it cannot overwrite a picture that the
  // other flag has set since.
  if (std::exchange(isBoosted, value) == value) return;
  if (timerIcon) timerIcon->SetSprite(value ? timerBoosted : timerRegular);
}

void TimerVisuals::SetIsPaused(bool value) {
  if (std::exchange(isPaused, value) == value) return;
  if (timerIcon) timerIcon->SetSprite(value ? timerPaused : timerRegular);
}

void TimerVisuals::SecondPassed() {
  if (!refreshMethod) return;
  const int64_t seconds = refreshMethod();
  if (seconds == timerSecsPresented) return;
  // Stored before the callback runs, so that a pass started from within it, with the value still
  // at 0, returns above instead of completing again.
  timerSecsPresented = seconds;
  // Counting 2, 1, 0, 0 completes once, at the first 0. A timer whose very first value is 0
  // completes too, as it differs from the initial -1.
  const std::string text = TextFor(seconds);
  if (timeLabelRegular) timeLabelRegular->SetText(text);
  if (timeLabel) timeLabel->SetText(text);
  // A copy, as it may set another.
  if (const auto completed = OnTimerCompleted; seconds == 0 && completed) completed();
}

std::string TimerVisuals::TextFor(int64_t seconds) const {
  switch (formatting) {
    case TextFormatting::ShortText:
      return prependText + TimeFormatter::GetTimeDescription(seconds, true);
    case TextFormatting::Seconds:
      break;
    default:
      VortisanLogger::LogError("Unsupported text formatting for timer, using default");
      break;
  }
  return prependText + TimeFormatter::FormatSecondsText(seconds);
}

}  // namespace velmora
