#include "platform/device/rate_prompt.h"

#include "platform/preferences.h"

namespace velmora {

void LocalRatePrompt::Show(bool force) {
  constexpr char MOMENTS_KEY[] = "ratePrompt.moments";
  const int64_t moments = PlayerPrefsHelper::GetLong(MOMENTS_KEY) + 1;
  if (moments <= MOMENT_TO_ASK) PlayerPrefsHelper::SetLong(MOMENTS_KEY, force ? MOMENT_TO_ASK : moments);
  if (force || moments == MOMENT_TO_ASK) onShown(Alert());
}

RateAlert LocalRatePrompt::Alert() const {
  const auto answer = [](int64_t value) { return [value] { PlayerPrefsHelper::SetLong(ANSWER_KEY, value); }; };
  return {.message = "My lord, are you enjoying Velmora? Would you rate it in the store?",
          .positive = {"Rate", answer(1)},
          .neutral = {"Later", answer(0)},
          .negative = {"Never", answer(-1)}};
}

}  // namespace velmora
