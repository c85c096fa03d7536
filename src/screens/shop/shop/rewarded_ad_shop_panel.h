#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class IAdsManager;
class ILocalPlayerProvider;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
struct ConsumableItemData;
enum class AdsResult : int32_t;

// A chest that an advert pays for: its picture and name, and the button that plays the advert.
class RewardedAdItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<ConsumableItemData> item, std::string placementName, bool canSkipAd);
  void AdReqeusted();
  void AdCompleted(AdsResult result);

 private:
  Inject<IAdsManager> adsManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IVictoryAnimationManagerProvider> victoryAnimation;
  Inject<ISaveGameService> saveGameService;
  Weak<Image> rewardImage;
  Weak<Text> rewardTitle;
  Weak<SceneObject> watchLook, doneLook;
  std::string placementName;
  Ref<ConsumableItemData> purchased;
  bool canSkipAd = false;
};

// The shop's chests for adverts: one cell for each place whose advert is ready, each with a chest drawn at random
// from its place's; the panel hides while no advert is ready, and once one is asked for.
class RewardedAdShopPanel : public Component {
 public:
  void Bind(Binder& b) override;
  void ReloadScreenData();

 private:
  Inject<IAdsManager> adsManager;
  std::vector<Weak<RewardedAdItem>> availableAds;
  std::map<std::string, std::vector<int32_t>> placementItems;
};

}  // namespace velmora
