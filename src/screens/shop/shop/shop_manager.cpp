/*
 * Runs the shop screen: it keeps the list of items for sale, shares it among the section panels,
 * switches and scrolls tabs, and sends a chosen item to the store or to the confirmation popup.
 * The list, allItems, is built from three sources: consumables at creation, the tavern's stock at
 * each refresh, and store products once the catalogue answers. Offers arrive separately from the
 * view model and become panels in their own containers. Waiting for the catalogue is asynchronous,
 * so the tab, the loading overlay and the error text are updated both before and after the answer.
 */
#include "screens/shop/shop/shop_manager.h"

#include <algorithm>
#include <cmath>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/math/mathf.h"
#include "engine/controls/scroll_view.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/controls/toggle.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/shop/shop_purchase.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "screens/shop/chest_shop/chests_shop_panel_view.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/shop/shop/purchase_calendar.h"
#include "screens/shop/shop/rewarded_ad_shop_panel.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop/special_tab_view.h"
#include "screens/shop/shop/tab_view_base.h"
#include "screens/ui/loading/loading_overlay.h"

namespace velmora {

namespace {

bool IsSeasonalBrew(const IPurchaseableItem& item) {
  const std::string id = item.PurchaseId();
  return std::ranges::find(GameConsts::SeasonalBrews::SEASONAL_IAPS_LIST, id) !=
         GameConsts::SeasonalBrews::SEASONAL_IAPS_LIST.end();
}

}  // namespace

void ShopManager::TabData::Bind(Binder& b) {
  b("forcedTypes", forcedTypes);
  b("usesLoadingOverlay", usesLoadingOverlay);
}

// Section types without an offer category give nullopt, and ShowLoadingOverlay passes over them.
std::optional<OfferCategory> ShopManager::TypeToOfferCategory(ShopPanelTypes type) {
  switch (type) {
    case ShopPanelTypes::HeroesTabOffers:
      return OfferCategory::Special;
    case ShopPanelTypes::OrbsTabOffers:
      return OfferCategory::Orbs;
    case ShopPanelTypes::Artifacts:
      return OfferCategory::Artifacts;
    default:
      return std::nullopt;
  }
}

void ShopManager::Bind(Binder& b) {
  IAPModalPopup::Bind(b);
  b("tabs", tabs);
  b("tabData", tabData);
  b("shopScroll", shopScroll);
  b("freeItemTabMark", freeItemTabMark);
  b("OnScrollBeginDrag", &ShopManager::OnScrollBeginDrag);
  b("localLoadingOverlay", localLoadingOverlay);
  b("tabContents", tabContents);
  b("panels", panels);
  b("confirmPurchase", confirmPurchase);
  b.Optional("rewardedAdPanel", rewardedAdPanel);
  b("purchaseCalendar", purchaseCalendar);
  b("specialTabView", specialTabView);
  b("orbsOffersContainer", orbsOffersContainer);
  b("artifactsOffersContainer", artifactsOffersContainer);
  b("currentErrorText", currentErrorText);
}

void ShopManager::OnCreated() {
  IAPModalPopup::OnCreated();
  // The lasting base of the list; RestockTavern and SeasonEnded later remove just their own kinds
  // from it, and AddIAPs appends.
  allItems = ShopCatalogue::ShopConsumables(DataLoader::GetConsumbaleItems());
  for (const Weak<ShopPanel>& panel : panels) {
    panel->Init(
        panel->Type(),
        [self = Weak(this)](ShopItem& cell, const Ref<IPurchaseableItem>& item) {
          if (self) self->SelectedItem(cell, item);
        },
        [self = Weak(this)](const Ref<PlayerRewardsPackData>& pack) {
          if (self) self->CalendarPressed(pack);
        },
        [self = Weak(this)](const std::string& name, const Ref<PlayerRewardsPackData>& pack, SceneObject& button) {
          if (self) self->CollectPressed(name, pack, button);
        });
  }
  for (const Weak<Toggle>& tab : tabs) tab->onValueChanged.Add(this, &ShopManager::TabChanged);
  confirmPurchase->onPurchaseComplete.Add(this, &ShopManager::PlayerCompletedPurchase);
  UntilDestroyed().Add(seasonManager->onSeasonEnded, &ShopManager::SeasonEnded);
  UntilDestroyed().Add(offersViewModel->OnShopOffersRefreshed, &ShopManager::ShopOffersRefreshed);
}

void ShopManager::OnEnabled() {
  IAPModalPopup::OnEnabled();
  if (const Ref<Player> player = LocalPlayer())
    UntilDisabled().Add(player->SalesManager().onSalesUpdated, &ShopManager::RefreshSections);
  // Draws the offers already known, then asks for new ones; a refresh reports back through the
  // subscription made in OnCreated.
  ShopOffersRefreshed(offersViewModel->ShopOffers());
  offersViewModel->Refresh();
  ShowTabOf(scrollToType, scrollDelay);
  // The delay serves one opening: ShowTabOf has taken its copy, so the next opening scrolls
  // without it unless it is set again.
  scrollDelay = 0;
  AddIAPs();
  OnShopVisiblityChanged(true);
  UntilDisabled().Subscribe<ShopChestPurchasedSignal>(*projectSignalBus, &ShopManager::RefreshNotifications);
}

void ShopManager::OnDisabled() {
  IAPModalPopup::OnDisabled();
  OnShopVisiblityChanged(false);
}

void ShopManager::ReloadScreenData() {
  RefreshNotifications();
  RefreshSections();
  if (rewardedAdPanel) rewardedAdPanel->ReloadScreenData();
}

void ShopManager::RefreshNotifications() {
  const Ref<Player> player = LocalPlayer();
  const Ref<PlayerTreasuryData> treasury = player ? player->Data().treasuryData : nullptr;
  freeItemTabMark->SetActive(treasury && treasury->IsFreeItemCollectAvailable(adsManager->IsAdReady("summon")));
}

void ShopManager::RestockTavern() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  // The tavern's stock is put in afresh each time, so the old entries go first; without that,
  // every refresh would add the same packs and artifacts once more.
  std::erase_if(allItems, [](const Ref<IPurchaseableItem>& item) {
    return item->ItemType() == PurchaseableItemTypes::EvoPack || item->ItemType() == PurchaseableItemTypes::Artifact;
  });
  // Must precede the reading of tavernData, so that the lists copied below are the renewed ones.
  GoldSystem::RefreshTavernDataIfNeeded(*player, false);
  const PlayerTavernData& tavern = *player->Data().tavernData;
  for (const Ref<EvolutionItemData>& pack : tavern.availableTavernPurchases) allItems.push_back(pack);
  for (const Ref<ArtifactData>& artifact : tavern.availableArtifactPurchases) allItems.push_back(artifact);
}

void ShopManager::RefreshSections() {
  RestockTavern();
  for (const Weak<ShopPanel>& panel : panels) panel->Refresh(allItems, true);
}

Task<> ShopManager::AddIAPs() {
  // The products are added once; a later opening just tells the offers tab that it is in view.
  if (didAddInAppPurchases) {
    specialTabView->OffersBecameVisible();
    co_return;
  }
  const Weak<ShopManager> self(this);
  const bool ready = co_await purchases->WaitForCatalogue();
  // The manager may be destroyed during the wait, so self is tested before any member is touched.
  if (!self) co_return;
  catalogueReady = ready;
  // The flag is tested again because a second call, started by closing and reopening the shop
  // during the wait, may have added the products already.
  if (ready && !didAddInAppPurchases) {
    for (const Ref<IAPBase>& product : purchases->Products()) {
      if (product->ShouldExcludeFromShop()) continue;
      // The season's brews are sold while it lasts.
      if (IsSeasonalBrew(*product) && (!seasonManager->HasActiveSeason() || product->ItemValue() <= 0)) continue;
      allItems.push_back(product);
    }
    didAddInAppPurchases = true;
  }
  RefreshSections();
  localLoadingOverlay->StopLoading();
  UpdateErrorText();
  specialTabView->OffersBecameVisible();
}

void ShopManager::ScrollToPanel(ShopPanelTypes type) {
  // Remembered even while the shop is hidden: OnEnabled then opens the tab of this type.
  scrollToType = type;
  if (Object().IsActive()) {
    StopAnimations();
    ShowTabOf(type);
  }
  if (confirmPurchase->IsDisplayedInStack()) confirmPurchase->Close();
}

void ShopManager::ScrollToPanel(PurchaseableItemTypes type) {
  ScrollToPanel(ShopCatalogue::PurchaseableTypeToPanelType(type));
}

void ShopManager::OpenWithItem(int32_t itemId, PurchaseableItemTypes itemType) {
  const std::string id = std::to_string(itemId);
  // Inactive cells count too, since the item may sit in a tab that is not showing. Ids are
  // compared as text, so itemId 12 matches "12"; with no match nothing happens.
  for (const Weak<ShopItem>& cell : Object().GetAllInChildren<ShopItem>(Search::IncludeInactive)) {
    const Ref<IPurchaseableItem>& item = cell->ItemData();
    if (!item || item->ItemType() != itemType || item->PurchaseId() != id) continue;
    // Comes before SelectedItem because ScrollToPanel closes an open confirmation; the other way
    // round it would close the one just opened for this item.
    ScrollToPanel(itemType);
    SelectedItem(*cell, item);
    return;
  }
}

void ShopManager::ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers) {
  hasSpecialOffers = false;
  for (const CategorizedOffers& entry : offers) {
    switch (entry.category) {
      case OfferCategory::Special:
        specialTabView->ClearPanels();
        hasSpecialOffers = CreateOfferPanels(specialTabView->OffersContainer(), entry, specialTabView.Get());
        // Offers that arrive once the store's products are in are seen at once.
        if (didAddInAppPurchases) specialTabView->OffersBecameVisible();
        break;
      case OfferCategory::Orbs:
        CreateOfferPanels(*orbsOffersContainer, entry);
        break;
      case OfferCategory::Artifacts:
        CreateOfferPanels(*artifactsOffersContainer, entry);
        break;
      default:
        break;
    }
  }
  UpdateErrorText();
}

// No chosen tab, a tab without content or content without a TabViewBase counts as not empty, which
// keeps the error text away.
bool ShopManager::CurrentTabIsEmpty() const {
  const std::optional<size_t> current = CurrentTab();
  if (!current || *current >= tabContents.size()) return false;
  const Weak<TabViewBase> view = tabContents[*current]->Get<TabViewBase>();
  return view && view->IsEmpty();
}

void ShopManager::UpdateErrorText() {
  const char* message = nullptr;
  // A tab with something to show has no message. For an empty one, products already added mean the
  // shop itself has nothing, and a catalogue that failed means purchasing is unavailable.
  if (!CurrentTabIsEmpty()) {
    message = nullptr;
  } else if (didAddInAppPurchases) {
    message = GameConsts::Shop::SHOP_UNAVAILABLE;
  } else if (catalogueReady == false) {
    message = GameConsts::Shop::SHOP_PURCHASING_UNAVAILABLE;
  }
  currentErrorText->Object().SetActive(message != nullptr);
  if (message) currentErrorText->SetText(message);
}

bool ShopManager::CreateOfferPanels(SceneObject& container, const CategorizedOffers& offers,
                                    SpecialTabView* specialTab) {
  // Old panels go first, so a refresh replaces them instead of doubling them. The result is true
  // once at least one panel was made; a list with just the starter pack gives false.
  container.DestroyChildren();
  bool made = false;
  for (const Ref<IOfferPanelViewModel>& viewModel : offers.offerViewModels) {
    // The starter pack has a bubble of its own.
    if (viewModel->GetOffer()->BundleId().find(GameConsts::Shop::Offers::OFFER_STARTER_ID) != std::string::npos)
      continue;
    const Weak<AbstractOfferPanel> panel = panelFactory->Create(viewModel->LayoutType(), container, false, this);
    if (!panel) {
      VortisanLogger::LogReportedError(Format("Unexpected offer panel is null for category {0}", offers.category));
      continue;
    }
    UntilDestroyed().Add(panel->PanelView()->OnOfferClicked, &ShopManager::OfferClicked);
    Listen(*panel->PanelView(), UntilDestroyed().GetLifetime());
    if (specialTab) specialTab->AddPanel(panel);
    panel->PanelView()->ShowOffer(viewModel);
    made = true;
  }
  return made;
}

void ShopManager::OfferClicked(const Ref<Offer>& offer) { PurchaseIAP(offer); }

void ShopManager::StopAnimations() { ++scrollAnimations; }

Task<> ShopManager::ScrollAnimation(float delay) {
  // The counter serves as a ticket: an animation that took 5 stops as soon as StopAnimations or a
  // newer animation makes it 6.
  const uint32_t animation = ++scrollAnimations;
  const ShopPanelTypes type = scrollToType;
  const Weak<ShopManager> self(this);
  co_await WaitForEndOfFrame();
  if (delay > 0) co_await WaitSeconds(delay);
  if (!self || scrollAnimations != animation) co_return;
  // Measured after the waits, when the new tab's content has been switched on, as an inactive
  // section gives no target.
  const std::optional<float> target = ScrollTarget(type);
  if (!target) co_return;
  while (self && scrollAnimations == animation) {
    const float position = shopScroll->NormalizedPosition().y;
    const float remaining = *target - position;
    if (std::abs(remaining) <= 0.001f) {
      shopScroll->SetVerticalPosition(*target);
      co_return;
    }
    // Each frame covers a share of what remains: at 0.02 s the share is 0.1, so from 1.0 towards
    // 0.5 the first step reaches 0.95. Clamp01 stops a frame longer than 0.2 s from overshooting,
    // and the 0.001 test above ends the approach, which would otherwise just creep closer.
    shopScroll->SetVerticalPosition(position + remaining * Clamp01(FrameLoop::Current().DeltaTime() * 5));
    co_await WaitForEndOfFrame();
  }
}

Weak<SceneObject> ShopManager::SectionObject(ShopPanelTypes type) const {
  // The chests are the treasury's shop, which stands among the sections without being one of them.
  if (type == ShopPanelTypes::Chests) {
    const Weak<ChestsShopPanelView> chests = Object().GetInChildren<ChestsShopPanelView>();
    return chests ? Weak<SceneObject>(&chests->Object()) : Weak<SceneObject>{};
  }
  for (const Weak<ShopPanel>& panel : panels) {
    if (panel->Type() == type) return Weak<SceneObject>(&panel->Object());
  }
  return {};
}

std::optional<float> ShopManager::ScrollTarget(ShopPanelTypes type) const {
  if (type == ShopPanelTypes::HeroesTabOffers || type == ShopPanelTypes::OrbsTabOffers) return 1.0f;
  const Weak<SceneObject> section = SectionObject(type);
  if (!section || !section->IsActive()) return std::nullopt;
  const Rect content = shopScroll->Content().WorldRect();
  const Rect view = shopScroll->Object().WorldRect();
  const float travel = content.Size().y - view.Size().y;
  if (travel <= 0) return std::nullopt;
  // Position 1 is the top and 0 the bottom. With content 3000 high, a view of 1000 and a section
  // top 500 below the content's, travel is 2000 and the result 1 - 500 / 2000 = 0.75. A section
  // that starts less than one view height from the end is clamped to 0.
  return Clamp01(1 - (content.max.y - section->WorldRect().max.y) / travel);
}

void ShopManager::ShowTabOf(ShopPanelTypes type, float delay) {
  // A section that no tab holds opens the first tab; so do the offers, which it holds.
  size_t target = 0;
  // Changes the local type alone: scrollToType still says OrbsTabOffers, so the tab that holds
  // Orbs opens and ScrollAnimation goes to its top.
  if (type == ShopPanelTypes::OrbsTabOffers) type = ShopPanelTypes::Orbs;
  if (const Weak<SceneObject> section = SectionObject(type)) {
    const auto holder = std::ranges::find(tabContents, section->Parent());
    if (holder != tabContents.end()) target = static_cast<size_t>(holder - tabContents.begin());
  }
  // Set without notification, as TabChanged would run RefreshTabs for it too; the one call below
  // covers all the toggles.
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetOnWithoutNotify(i == target);
  RefreshTabs();
  StartRoutine(ScrollAnimation(delay));
}

void ShopManager::TabChanged(bool isOn) {
  if (!isOn) return;
  // The player's own choice of a tab.
  StopAnimations();
  RefreshTabs();
}

void ShopManager::RefreshTabs() {
  const std::optional<size_t> current = CurrentTab();
  const TabData* data = current && *current < tabData.size() ? &tabData.at(*current) : nullptr;
  if (data && data->usesLoadingOverlay) ShowLoadingOverlay(data->forcedTypes);
  for (size_t i = 0; i < tabContents.size() && i < tabs.size(); ++i) tabContents[i]->SetActive(tabs[i]->IsOn());
  TabRefreshed(data && data->usesLoadingOverlay);
}

Task<> ShopManager::TabRefreshed(bool usesLoadingOverlay) {
  if (didAddInAppPurchases) {
    if (usesLoadingOverlay) localLoadingOverlay->StopLoading();
    UpdateErrorText();
    co_return;
  }
  // The store has not answered yet, or could not start: an empty tab waits for it, and says when it failed.
  const Weak<ShopManager> self(this);
  const bool ready = co_await purchases->WaitForCatalogue();
  if (!self) co_return;
  catalogueReady = ready;
  // On failure the overlay ends here unless special offers exist; on success it is left to
  // AddIAPs, which stops it after the products are in the sections.
  if (!ready && !hasSpecialOffers) localLoadingOverlay->StopLoading();
  UpdateErrorText();
}

std::optional<size_t> ShopManager::CurrentTab() const {
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]->IsOn()) return i;
  }
  return std::nullopt;
}

void ShopManager::ShowLoadingOverlay(const std::vector<ShopPanelTypes>& forcedTypes) {
  for (const ShopPanelTypes type : forcedTypes) {
    const std::optional<OfferCategory> category = TypeToOfferCategory(type);
    // insert(...).second is true the first time a category is met, so a return to the same tab
    // doesn't start the overlay again.
    if (category && initializedCategories.insert(*category).second) localLoadingOverlay->StartLoading();
  }
}

void ShopManager::SelectedItem(ShopItem& /*itemVisuals*/, const Ref<IPurchaseableItem>& itemData) {
  analytics->ReportItemClicked(itemData->PurchaseDisplayName());
  // Store products are tried first and go to the store's payment; other consumables need the
  // player's confirmation in the popup.
  if (const Ref<IAPBase> product = itemData.As<IAPBase>()) {
    PurchaseIAP(product);
  } else if (const Ref<IPurchasableConsumableItem> item = itemData.As<IPurchasableConsumableItem>()) {
    confirmPurchase->ShowConfirmPurchase(item);
  } else {
    VortisanLogger::LogWarning(Format("Item data {0} type isn't supported", itemData->PurchaseDisplayName()));
  }
}

void ShopManager::PlayerCompletedPurchase(const Ref<IPurchasableConsumableItem>& purchased) {
  // Completed runs before the refresh, so the sections are drawn from the player's data as it
  // leaves them.
  if (const Ref<Player> player = LocalPlayer()) ShopPurchase::Completed(*player, *purchased);
  RefreshSections();
}

void ShopManager::PurchaseProcessCompleted(bool didPurchase) {
  if (!didPurchase) return;
  RefreshSections();
  // Offers are kept apart from allItems, so the section refresh alone would leave them as they
  // were.
  offersViewModel->Refresh();
}

void ShopManager::SeasonEnded() {
  // The brews leave the list even when the shop is closed; just the redraw is tied to the screen
  // being active.
  std::erase_if(allItems, [](const Ref<IPurchaseableItem>& item) { return IsSeasonalBrew(*item); });
  if (Object().IsActive()) ReloadScreenData();
}

}  // namespace velmora
