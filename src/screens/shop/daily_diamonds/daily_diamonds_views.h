#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/math/color.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/shop/daily_diamonds/daily_diamonds_view_models.h"
#include "screens/shop/daily_diamonds/i_daily_diamonds_ui_controller.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/shop/store/store_scene_ui_controller.h"

namespace velmora {

class LoadCharacterAvatar;
class TextTimerVisuals;

// One daily diamonds pack: its price and what it pays while for sale; once bought, the day to collect or the time
// until the next.
class DailyDiamondsPackItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<IDailyDiamondsPackItemViewModel> model);
  void RefreshActiveDailyUI();
  void ItemPressed();
  void GetMoreDiamondsPressed();
  const Ref<IDailyDiamondsPackItemViewModel>& ViewModel() const { return viewModel; }

  Event<const Ref<IAPBase>&> OnPurchasePackClicked;

 private:
  Ref<IDailyDiamondsPackItemViewModel> viewModel;
  Color basicPackTitleColor{1, 1, 1, 1};
  Color premiumPackTitleColor{1, 0, 1, 1};
  Weak<Text> packTitleText, onInitialPurchaseText, amountText, nextAmountText, getMoreDiamondsText, buyButtonText;
  Weak<Button> buyButton, entireBoxAsButton, getMoreDiamondsBanner;
  Weak<SceneObject> buyButtonContainer, notificationIcon, amountContainer, offerSpecificTextContainer,
      initialPurchaseContainer, nextAmountContainer, timerContainer, bestOfferRibbon;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<Image> packImage;
  std::string basicPackIcon, premiumPackIcon;
};

// The diamond mine: the two packs for sale side by side, or the one bought with its day to collect, the keeper
// asleep or at work beside them, and the free diamond.
class DailyDiamondsScreenView : public IAPModalPopup {
 public:
  std::string AnalyticsName() const override { return "DailyDiamondsScreenView"; }
  void Bind(Binder& b) override;
  void UpdatePayload(VoidPayload) {}
  void RefreshScreen();
  DailyDiamondsScreenViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;

 private:
  Task<> RefreshDiamondsPackItems();
  void UpdateCharacter();
  void PurchaseRequested(const Ref<IAPBase>& item) { PurchaseIAP(item); }

  Inject<DailyDiamondsScreenViewModel> viewModel;
  Weak<Text> title, subtitle;
  Weak<SceneObject> packOffersContainer, characterSleepingZContainer;
  std::vector<Weak<DailyDiamondsPackItem>> packOffers;
  Weak<DailyDiamondsPackItem> activePackItem;
  Weak<LoadCharacterAvatar> loadCharacterAvatar;
  int32_t shownCharacterId = 0;
};

class DailyDiamondsScreenInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

inline constexpr char DAILY_DIAMONDS_SCENE[] = "DailyDiamondsScene";

class DailyDiamondsUIController
    : public StoreSceneUIController<DailyDiamondsScreenView, IDailyDiamondsUIController, DAILY_DIAMONDS_SCENE> {
 public:
  void PresentDailyDiamondsScreen() override { Present(); }
};

}  // namespace velmora
