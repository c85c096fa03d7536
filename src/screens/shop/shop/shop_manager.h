#pragma once

#include <optional>
#include <set>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/controls/toggle.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/store/iap_modal_popup.h"
#include "screens/ui/map_screens/map_screen_views.h"

namespace velmora {

namespace engine {
class ScrollView;
}

class ConfirmPurchase;
class IAdsManager;
class IAnalyticsManager;
class IProjectContextSignalBus;

class LocalLoadingOverlay;
enum class OfferCategory : int32_t;
class RewardedAdShopPanel;
class IOfferPanelPrefabFactory;
class SpecialTabView;
class IOffersViewModel;
struct CategorizedOffers;
class ISeasonManager;
class ShopItem;
class ShopPanel;

// The shop: the game's own items and the store's products, section by section under its tabs. A tap opens the
// confirmation of an item, or buys a product through the store.
class Offer;

class ShopManager : public IAPModalPopup, public OfferPanelListener, public IShopScreenView {
 public:
  std::string AnalyticsName() const override { return "ShopManager"; }
  static constexpr char PURCHASE_COMPLETE_TEXT[] = "Purchase complete, you're all set. Anything else, General?";

  // What a tab holds beyond its sections: the offers of the types it is forced to, and whether it waits for them
  // under the loading overlay.
  struct TabData {
    std::vector<ShopPanelTypes> forcedTypes;
    bool usesLoadingOverlay = false;

    void Bind(Binder& b);
  };

  // The category of offers that a section of offers shows; none for the other sections.
  static std::optional<OfferCategory> TypeToOfferCategory(ShopPanelTypes type);

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  // The section to show; the tab that holds it comes up.
  void ScrollToPanel(ShopPanelTypes type) override;
  // The section of a kind of item.
  void ScrollToPanel(PurchaseableItemTypes type);
  void OpenWithItem(int32_t itemId, PurchaseableItemTypes itemType) override;
  // Stops the scroll toward the chosen section; a drag of the list, a tab chosen by the player and another section
  // chosen do.
  void StopAnimations();
  void OnScrollBeginDrag() { StopAnimations(); }
  void SelectedItem(ShopItem& itemVisuals, const Ref<IPurchaseableItem>& itemData);
  const std::vector<Weak<ShopPanel>>& Panels() const { return panels; }

  Event<bool> OnShopVisiblityChanged;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void PurchaseProcessCompleted(bool didPurchase) override;

 private:
  void RefreshSections();
  // The mark on the tab of the chests while a free one waits there.
  void RefreshNotifications();
  // The tavern's orb packs and artifacts of the moment take the place of those listed before.
  void RestockTavern();
  void TabChanged(bool isOn);
  // Shows what the tab that is on holds, and hides the others'.
  void RefreshTabs();
  // Lifts the overlay once the store's products have joined the sections, or the store failed and nothing is shown.
  Task<> TabRefreshed(bool usesLoadingOverlay);
  // The first tab that is on.
  std::optional<size_t> CurrentTab() const;
  // The overlay comes up once for each category of offers that the tab is forced to, until the store's products
  // have joined the sections.
  void ShowLoadingOverlay(const std::vector<ShopPanelTypes>& forcedTypes);
  // The message on the tab shown when it has nothing to show: none while it shows anything or the store has not
  // answered yet.
  void UpdateErrorText();
  // Whether the tab that is on says that it shows nothing; a tab without a view of its own never does.
  bool CurrentTabIsEmpty() const;
  void ShowTabOf(ShopPanelTypes type, float delay = 0);
  // Eases the list toward the chosen section, a fifth of the way a frame as a rule, from the end of this frame and
  // after the delay.
  Task<> ScrollAnimation(float delay);
  // The list's vertical position that brings the section's top to the top of the view: 1 at the top, 0 at the
  // bottom; none when the section is not shown.
  std::optional<float> ScrollTarget(ShopPanelTypes type) const;
  // The object of a section, the chests' included; none when the shop has no such section.
  Weak<SceneObject> SectionObject(ShopPanelTypes type) const;
  Task<> AddIAPs();
  void PlayerCompletedPurchase(const Ref<IPurchasableConsumableItem>& purchased);
  void SeasonEnded();
  void ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers);
  // Answers whether it made a panel.
  bool CreateOfferPanels(SceneObject& container, const CategorizedOffers& offers, SpecialTabView* specialTab = nullptr);
  void OfferClicked(const Ref<Offer>& offer);
  void DailyPackCollected() override { ReloadScreenData(); }

  Inject<ISeasonManager> seasonManager;
  Inject<IAdsManager> adsManager;
  Inject<IAnalyticsManager> analytics;
  Inject<IProjectContextSignalBus> projectSignalBus;
  Weak<SceneObject> freeItemTabMark;
  Inject<IOffersViewModel> offersViewModel;
  Inject<IOfferPanelPrefabFactory> panelFactory;
  Weak<SpecialTabView> specialTabView;
  Weak<SceneObject> orbsOffersContainer, artifactsOffersContainer;
  Weak<Text> currentErrorText;
  std::vector<Weak<Toggle>> tabs;
  std::vector<TabData> tabData;
  Weak<LocalLoadingOverlay> localLoadingOverlay;
  std::set<OfferCategory> initializedCategories;
  bool hasSpecialOffers = false;
  // Whether the store's catalogue was there the last time it was asked for; none before its first answer.
  std::optional<bool> catalogueReady;
  // What each tab shows, in the order of the tabs; its sections lie under it.
  std::vector<Weak<SceneObject>> tabContents;
  std::vector<Weak<ShopPanel>> panels;
  Weak<ConfirmPurchase> confirmPurchase;
  Weak<RewardedAdShopPanel> rewardedAdPanel;
  ShopCatalogue::Items allItems;
  ShopPanelTypes scrollToType = ShopPanelTypes::Diamonds;
  Weak<engine::ScrollView> shopScroll;
  // The first showing waits for the screen to come in before it scrolls.
  float scrollDelay = 0.2f;
  // Counts the scroll animations started; one that is no longer the last stops.
  uint32_t scrollAnimations = 0;
  bool didAddInAppPurchases = false;
};

}  // namespace velmora
