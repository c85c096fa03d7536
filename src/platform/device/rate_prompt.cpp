#include "platform/device/rate_prompt.h"

#include "platform/preferences.h"

namespace velmora {

void LocalRatePrompt::Show(bool force) {
  constexpr char MOMENTS_KEY[] = "ratePrompt.moments";
  const int64_t moments = PlayerPrefsHelper::GetLong(MOMENTS_KEY) + 1;
  if (moments <= MOMENT_TO_ASK) PlayerPrefsHelper::SetLong(MOMENTS_KEY, force ? MOMENT_TO_ASK : moments);
  if (force || moments == MOMENT_TO_ASK) onShown();
}

void LocalRatePrompt::Rate(int stars) { PlayerPrefsHelper::SetLong(RATING_KEY, stars); }

}  // namespace velmora
