#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/offer_panel_view_model.h"
#include "screens/shop/offers/i_offer_screen_ui_controller.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/ui/controllers/abstract_ui_controller.h"

namespace velmora {

class AbstractOfferPanel;
class IAnalyticsManager;
class IOfferPanelPrefabFactory;
class IPlayerViewingContextManager;
class ISceneContextSignalBus;
class ITutorialService;
class TextTimerVisuals;

// A live sale as the offer screen shows it: its title on its colour, the goods of its type, what it adds, and its
// countdown.
class SalePanel : public Component {
 public:
  static constexpr char ADDED_VALUE_FORMAT[] = "{0} more on every purchase, my lord.";

  void Bind(Binder& b) override;
  void ShowSale(Ref<LiveSaleData> sale);
  void OpenShopPressed();

  Event<> onPanelClose;

 private:
  Ref<LiveSaleData> liveSale;
  Weak<Image> background;
  Weak<Text> title, description;
  Weak<TextTimerVisuals> timer;
  // One for each sale type, by its value, the type of none included.
  std::vector<Weak<SceneObject>> content;
};

// One offer, or one sale, over the scene.
class OfferScreenView : public IAPModalPopup, public OfferPanelListener {
 public:
  std::string AnalyticsName() const override { return "OfferScreenView"; }
  void Bind(Binder& b) override;
  void UpdatePayload(VoidPayload) {}
  void SetupOffer(Ref<IOfferPanelViewModel> viewModel);
  void SetupSale(Ref<LiveSaleData> sale);
  const Ref<IOfferPanelViewModel>& ShownOffer() const { return shownOffer; }
  // The window's cross: it closes, and the scene hears that the offer was closed.
  void DismissPressed();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void PurchaseProcessCompleted(bool didPurchase) override;

 private:
  void DestroyActivePanel();
  void OfferClicked(const Ref<Offer>& offer) { PurchaseIAP(offer); }
  void SaleClosed() { CloseIfShowing(); }
  void BackgroundTapped() override;

  Inject<IOfferPanelPrefabFactory> panelFactory;
  Inject<IAnalyticsManager> analytics;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Weak<SceneObject> offerPanelContainer;
  Weak<SalePanel> salePanel;
  Weak<AbstractOfferPanel> activePanel;
  // What the screen hears of its offer's panel, ended as the panel is destroyed.
  Subscriptions heardOfPanel{*this, Subscriptions::Until::Destroyed};
  Ref<IOfferPanelViewModel> shownOffer;
};

class OfferScreenUIController : public AbstractUIController<OfferScreenView, IOfferScreenUIController> {
 public:
  static constexpr char SCENE_NAME[] = "OfferPopupScene";

  Task<> ShowOffer(Ref<IOfferPanelViewModel> viewModel) override;
  Task<> ShowSale(Ref<LiveSaleData> sale) override;
  bool IsShowing() const override { return UIControllerBase::IsShowing(); }

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  Task<> WaitUntilAbleToShow();
  Task<> WaitForNothingOpen();

  Inject<ITutorialService> tutorials;
};

}  // namespace velmora
