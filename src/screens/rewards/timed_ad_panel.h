#pragma once

#include "engine/controls/slider.h"
#include "engine/view.h"

namespace velmora {

class IAdsManager;
enum class AdsResult : int32_t;

// The "x2" offer under a presentation's rewards: it counts down for ten seconds and slides away, and its button plays
// a rewarded advert. Its owner decides what the advert grants.
class TimedAdPanel : public Component {
 public:
  static constexpr const char* PLACEMENT = "doublereward";

  void Bind(Binder& b) override;

  void OfferTimedAd(const std::string& source);
  void ShowAd();
  void HideAdOffer() { StartRoutine(HideRoutine()); }
  Task<> HideRoutine();
  void AdCompleted(AdsResult result);

  Event<> onStartedAd;
  Event<> playerEarnedReward;
  // An advert that ended without its reward, or that could not be shown.
  Event<> onAdFinishedPlaying;

 protected:
  void OnStarted() override;

 private:
  Task<> OfferRoutine();

  Weak<Button> adButton;
  Weak<Text> adValue;
  Weak<Slider> adTimer;
  Weak<Animator> animator;
  std::string adSource;
  Inject<IAdsManager> adsManager;
};

}  // namespace velmora
