#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/shop/offers/seasonal_brew_packs_view_models.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/shop/store/store_scene_ui_controller.h"
#include "screens/ui/controllers/i_seasonal_brew_packs_ui_controller.h"

namespace velmora {

class BackgroundsManager;
class IFreeDailyItemViewModel;
class ISeasonManager;
class TextTimerVisuals;

// The free item of a screen: taken for nothing, then once more for an advert, then a countdown to the next.
class FreeDailyItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void CollectPressed() { viewModel->HandleCollectButtonClicked(); }

  Inject<IFreeDailyItemViewModel> viewModel;
  Weak<Image> itemImage, priceIcon;
  Weak<Text> title, collectButtonText;
  Weak<Button> collectButton;
  Weak<SceneObject> notificationIcon, collectedContainer;
  Weak<TextTimerVisuals> timerVisuals;
};

// One pack of the season's brews.
class SeasonalPackItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<SeasonalPackItemViewModel> model);

 private:
  void Redraw();
  void Clicked() {
    if (viewModel) viewModel->OnItemClickedHandler();
  }

  Ref<SeasonalPackItemViewModel> viewModel;
  Weak<Button> button, entireItemButton;
  Weak<Text> priceText, amountText, amountTextLarge;
  Weak<SceneObject> purchasedOverlay;
  // The pack's view model and the two buttons that buy it, heard anew with each pack shown.
  Subscriptions heardOfPack{*this, Subscriptions::Until::Destroyed};
};

// The season's five brew packs and its free brew.
class SeasonalBrewPacksSceneView : public IAPModalPopup {
 public:
  std::string AnalyticsName() const override { return "SeasonalBrewPacksSceneView"; }
  void Bind(Binder& b) override;
  void UpdatePayload(VoidPayload) {}

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void PurchaseRequested(const Ref<IAPBase>& item) { PurchaseIAP(item); }

  Inject<SeasonalBrewPacksSceneViewModel> sceneViewModel;
  Weak<Text> title;
  Weak<BackgroundsManager> backgroundsLoader;
  std::vector<Weak<SeasonalPackItemView>> seasonalPacks;
};

class SeasonalBrewPacksSceneInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

inline constexpr char SEASONAL_BREW_PACKS_SCENE[] = "SeasonalBrewPacksScene";

class SeasonalBrewPacksUIController
    : public StoreSceneUIController<SeasonalBrewPacksSceneView, ISeasonalBrewPacksUIController,
                                    SEASONAL_BREW_PACKS_SCENE> {
 public:
  void PresentSeasonalBrewPacksScreen() override { Present(); }
};

}  // namespace velmora
