#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/controls/scroll_view.h"
#include "engine/view.h"
#include "screens/services/on_screen_offer_analytics_reporter.h"
#include "screens/shop/offers/i_hero_upgrade_offer_ui_controller.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/payload_popup.h"

namespace velmora {

class AbstractOfferPanel;
class IHeroUpgradeOfferManager;
class IOfferPanelPrefabFactory;
class IOffersViewModel;
class Offer;

// The offers to upgrade the heroes who joined lately, one panel each, scrolled to the hero asked for.
class HeroUpgradeOfferPopupView : public PayloadPopup<HeroUpgradeOfferPopupState, IAPModalPopup> {
 public:
  std::string AnalyticsName() const override { return "HeroUpgradeOfferPopupView"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  const std::vector<Weak<AbstractOfferPanel>>& OfferPanels() const { return offerPanels; }

 protected:
  void OnScreenStart() override;
  void OnScreenStop() override;
  void OnInjected() override;
  void OnGainedFocus() override;
  void OnLostFocus() override;
  void PurchaseProcessCompleted(bool didPurchase) override;

 private:
  void CreatePanels();
  void DropPanels();
  void Refresh();
  void OfferClicked(const Ref<Offer>& offer);
  Task<> ScrollAtFrameEnd(Weak<AbstractOfferPanel> panel);
  // The panels are counted as seen from the end of the frame in which the popup comes on top.
  Task<> ReportOffersAtFrameEnd();

  Inject<IOfferPanelPrefabFactory> panelFactory;
  Inject<IHeroUpgradeOfferManager> manager;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IOnScreenOfferAnalyticsReporter> onScreenOfferAnalyticsReporter;
  Weak<SceneObject> offersContainer;
  Weak<engine::ScrollView> scrollRect;
  std::vector<Ref<Offer>> offers;
  std::vector<Weak<AbstractOfferPanel>> offerPanels;
  // The same panels, as the reporter reads them.
  Ref<IOnScreenOfferAnalyticsReporter::Panels> reportedPanels = MakeRef<IOnScreenOfferAnalyticsReporter::Panels>();
  Weak<AbstractOfferPanel> panelToScrollTo;
  // The offers' changes while the popup is on the stack, and its panels until they are dropped.
  Subscriptions heardWhileShown{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfPanels{*this, Subscriptions::Until::Destroyed};
};

class HeroUpgradeOfferUIController
    : public AbstractUIController<HeroUpgradeOfferPopupView, IHeroUpgradeOfferUIController> {
 public:
  static constexpr char SCENE_NAME[] = "HeroUpgradeOfferPopupScene";

  bool HasOfferFor(int32_t characterId) override;
  void ShowOffersFor(int32_t characterId) override { Show({characterId}); }

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  Inject<IHeroUpgradeOfferManager> manager;
};

}  // namespace velmora
