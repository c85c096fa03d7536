#include "platform/device/rate_prompt.h"

#include "core/time/time_provider.h"
#include "platform/preferences.h"

namespace velmora {

void LocalRatePrompt::Show(bool force) {
  const int64_t offered = PlayerPrefsHelper::GetLong(MOMENTS_KEY);
  // Asked for by the player, it asks at once, and counts as having asked.
  if (force) {
    if (offered < MOMENT_TO_ASK) PlayerPrefsHelper::SetLong(MOMENTS_KEY, MOMENT_TO_ASK);
    onShown(Alert());
    return;
  }
  if (offered >= MOMENT_TO_ASK) return;
  const int64_t moments = offered + 1;
  // At its moment and after it, the count stands just short of it until the question is put.
  if (moments == MOMENT_TO_ASK && !MayAskNow()) return;
  PlayerPrefsHelper::SetLong(MOMENTS_KEY, moments);
  if (moments == MOMENT_TO_ASK) onShown(Alert());
}

int64_t LocalRatePrompt::InstallDay() {
  if (!Preferences::HasKey(INSTALL_DAY_KEY)) PlayerPrefsHelper::SetLong(INSTALL_DAY_KEY, clock->Now().Date().Ticks());
  return PlayerPrefsHelper::GetLong(INSTALL_DAY_KEY);
}

bool LocalRatePrompt::MayAskNow() { return clock->Now().Date().Ticks() > InstallDay() && (!mayAsk || mayAsk()); }

RateAlert LocalRatePrompt::Alert() const {
  const auto answer = [](int64_t value) { return [value] { PlayerPrefsHelper::SetLong(ANSWER_KEY, value); }; };
  return {.message = "My lord, are you enjoying Velmora? Would you rate it in the store?",
          .positive = {"Rate", answer(1)},
          .neutral = {"Later", answer(0)},
          .negative = {"Never", answer(-1)}};
}

}  // namespace velmora
