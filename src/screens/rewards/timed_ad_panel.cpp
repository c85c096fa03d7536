/*
 * Runs one offer of a rewarded advert: the panel slides in, counts down and slides out, unless its
 * button starts the advert first. OfferTimedAd begins the cycle, and the outcome goes back to the
 * owner through events, with exactly one of reward or finish raised for each result.
 */
#include "screens/rewards/timed_ad_panel.h"

#include "game/services/ads/i_ads_manager.h"
#include "screens/ui/theme/button_looks.h"

namespace velmora {

namespace {
constexpr double SLIDE_SECONDS = 0.41666666;
// At a thirtieth of a second a step, 300 steps make the ten-second countdown; a new step count
// changes its length too.
constexpr int32_t COUNTDOWN_STEPS = 300;
}  // namespace

void TimedAdPanel::Bind(Binder& b) {
  b("adButton", adButton);
  b("adValue", adValue);
  b("adTimer", adTimer);
  b.Optional("animator", animator);
  b("ShowAd", &TimedAdPanel::ShowAd);
}

void TimedAdPanel::OnStarted() { adValue->SetText("x2"); }

void TimedAdPanel::OfferTimedAd(const std::string& source) {
  adSource = source;
  SetActive(adsManager->IsAdReady(PLACEMENT));
  SetButtonState(*adButton, PurchaseCurrency::Gold);
  // Without a ready advert the panel has just been switched off, so no countdown starts.
  if (Object().IsActive()) StartRoutine(OfferRoutine());
}

Task<> TimedAdPanel::OfferRoutine() {
  adButton->SetInteractable(true);
  adTimer->Object().SetActive(false);
  co_await WaitRealSeconds(SLIDE_SECONDS);
  adTimer->Object().SetActive(true);
  adTimer->SetRange(0, COUNTDOWN_STEPS);
  for (int32_t count = COUNTDOWN_STEPS; count > 0; --count) {
    adTimer->SetValueWithoutNotify(static_cast<float>(count));
    co_await WaitRealSeconds(1.0 / 30);
  }
  co_await HideRoutine();
}

Task<> TimedAdPanel::HideRoutine() {
  adTimer->Object().SetActive(false);
  if (animator) animator->SetTrigger("Exit");
  co_await WaitRealSeconds(SLIDE_SECONDS);
  SetActive(false);
}

void TimedAdPanel::ShowAd() {
  onStartedAd();
  adButton->SetInteractable(false);
  // A refused advert calls nothing back; say so, or the owner would wait for it for ever.
  if (!adsManager->IsAdReady(PLACEMENT)) {
    onAdFinishedPlaying();
    return;
  }
  // The advert may outlast the panel, so its callback holds only a weak pointer.
  const Weak<TimedAdPanel> self(this);
  adsManager->ShowRewardedVideo(PLACEMENT, [self](AdsResult result) {
    if (self) self->AdCompleted(result);
  });
}

void TimedAdPanel::AdCompleted(AdsResult result) {
  if (result == AdsResult::RewardPlayer) {
    playerEarnedReward();
  } else {
    onAdFinishedPlaying();
  }
}

}  // namespace velmora
