#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/controls/toggle.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/store/iap_modal_popup.h"

namespace velmora {

class ConfirmPurchase;
class RewardedAdShopPanel;
class IOfferPanelPrefabFactory;
class IOffersViewModel;
struct CategorizedOffers;
class ISeasonManager;
class ShopItem;
class ShopPanel;

// The shop: the game's own items and the store's products, section by section under its tabs. A tap opens the
// confirmation of an item, or buys a product through the store.
class Offer;

class ShopManager : public IAPModalPopup, public OfferPanelListener {
 public:
  static constexpr char PURCHASE_COMPLETE_TEXT[] = "Purchase complete, you're all set. Anything else, General?";

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  // The section to show; the tab that holds it comes up.
  void ScrollToPanel(ShopPanelTypes type);
  void SelectedItem(ShopItem& itemVisuals, const Ref<IPurchaseableItem>& itemData);
  const std::vector<Weak<ShopPanel>>& Panels() const { return panels; }

  Event<bool> OnShopVisiblityChanged;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void PurchaseProcessCompleted(bool didPurchase) override;

 private:
  void RefreshSections();
  // The tavern's orb packs and artifacts of the moment take the place of those listed before.
  void RestockTavern();
  void TabChanged(bool isOn);
  void ShowTabOf(ShopPanelTypes type);
  Task<> AddIAPs();
  void PlayerCompletedPurchase(const Ref<IPurchasableConsumableItem>& purchased);
  void SeasonEnded();
  void ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers);
  // Answers whether it made a panel.
  bool CreateOfferPanels(SceneObject& container, const CategorizedOffers& offers);
  void OfferClicked(const Ref<Offer>& offer);
  void DailyPackCollected() override { ReloadScreenData(); }

  Inject<ISeasonManager> seasonManager;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IOfferPanelPrefabFactory> panelFactory;
  Weak<SceneObject> specialOffersContainer, orbsOffersContainer, artifactsOffersContainer;
  Weak<Text> currentErrorText;
  std::vector<Weak<Toggle>> tabs;
  // What each tab shows, in the order of the tabs; its sections lie under it.
  std::vector<Weak<SceneObject>> tabContents;
  std::vector<Weak<ShopPanel>> panels;
  Weak<ConfirmPurchase> confirmPurchase;
  Weak<RewardedAdShopPanel> rewardedAdPanel;
  ShopCatalogue::Items allItems;
  ShopPanelTypes scrollToType = ShopPanelTypes::Diamonds;
  bool didAddInAppPurchases = false;
};

}  // namespace velmora
