/*
 * Fills a popup with one panel per active hero upgrade offer and keeps it in step with the offer
 * manager. Starting the screen subscribes, builds the panels and scrolls to the requested hero;
 * stopping undoes this. A change of offers or a completed purchase rebuilds the panels, and the
 * popup closes when no offers are left.
 */
#include "screens/shop/offers/hero_upgrade_offer_popup.h"

#include "core/async/waits.h"
#include "game/heroes/character.h"
#include "game/shop/offers/hero_upgrade_offer_manager.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offers_view_model.h"
#include "screens/shop/offers/offer_panel_view.h"

namespace velmora {

void HeroUpgradeOfferPopupView::Bind(Binder& b) {
  IAPModalPopup::Bind(b);
  b("offersContainer", offersContainer);
  b("scrollRect", scrollRect);
}

void HeroUpgradeOfferPopupView::OnInjected() {
  IAPModalPopup::OnInjected();
  // The reporter gets the shared list once, so the list is later cleared and refilled in place,
  // never replaced.
  onScreenOfferAnalyticsReporter->Init(scrollRect, reportedPanels);
}

void HeroUpgradeOfferPopupView::OnScreenStart() {
  IAPModalPopup::OnScreenStart();
  heardWhileShown.End();
  heardWhileShown.Add(manager->OnOffersChanged, &HeroUpgradeOfferPopupView::Refresh);
  // The panels must exist before ReloadScreenData searches them for the hero.
  CreatePanels();
  ReloadScreenData();
}

void HeroUpgradeOfferPopupView::OnScreenStop() {
  heardWhileShown.End();
  DropPanels();
  IAPModalPopup::OnScreenStop();
}

void HeroUpgradeOfferPopupView::ReloadScreenData() {
  // The hero asked for: the first panel that shows it.
  panelToScrollTo.Reset();
  const int32_t wanted = payload ? payload->characterId : 0;
  for (const Weak<AbstractOfferPanel>& panel : offerPanels) {
    const Ref<IOfferPanelViewModel>& viewModel = panel ? panel->PanelView()->ViewModel() : nullptr;
    const Ref<Character> hero = viewModel ? viewModel->DisplayedCharacter() : nullptr;
    if (hero && hero->BaseId() == wanted) {
      panelToScrollTo = panel;
      break;
    }
  }
  if (panelToScrollTo) StartRoutine(ScrollAtFrameEnd(panelToScrollTo));
}

void HeroUpgradeOfferPopupView::OnGainedFocus() {
  IAPModalPopup::OnGainedFocus();
  // Returns before the reporter is registered, so an empty popup reports nothing.
  if (offers.empty()) return Close();
  onScreenOfferAnalyticsReporter->SetShouldReportAnalytics(false);
  StartRoutine(ReportOffersAtFrameEnd());
  onScreenOfferAnalyticsReporter->RegisterToUpdates();
}

void HeroUpgradeOfferPopupView::OnLostFocus() {
  onScreenOfferAnalyticsReporter->UnregisterFromUpdates();
  IAPModalPopup::OnLostFocus();
}

Task<> HeroUpgradeOfferPopupView::ReportOffersAtFrameEnd() {
  co_await WaitForEndOfFrame();
  onScreenOfferAnalyticsReporter->SetShouldReportAnalytics(true);
}

Task<> HeroUpgradeOfferPopupView::ScrollAtFrameEnd(Weak<AbstractOfferPanel> panel) {
  co_await WaitForEndOfFrame();
  // The panel may have been dropped during the wait, hence the check after it.
  if (panel && scrollRect) scrollRect->Reveal(panel->Object());
  panelToScrollTo.Reset();
}

void HeroUpgradeOfferPopupView::CreatePanels() {
  offerPanels.clear();
  reportedPanels->clear();
  // Offers that get no panel stay in this list, and closing depends on it: of two offers with one
  // panel made, the popup stays open.
  offers = manager->GetActiveHeroUpgradeOffers();
  for (const Ref<Offer>& offer : offers) {
    // Shown whether or not its layout took every reward: the hero is what the panel is about.
    const Ref<IOfferPanelViewModel> viewModel = offersViewModel->CreateOfferLayoutViewModel(offer);
    if (!viewModel) continue;
    const Weak<AbstractOfferPanel> panel = panelFactory->Create(viewModel->LayoutType(), *offersContainer, false, this);
    if (!panel) continue;
    offerPanels.push_back(panel);
    reportedPanels->push_back(panel);
    heardOfPanels.Add(panel->PanelView()->OnOfferClicked, &HeroUpgradeOfferPopupView::OfferClicked);
    panel->PanelView()->ShowOffer(viewModel);
  }
}

void HeroUpgradeOfferPopupView::DropPanels() {
  // The click subscriptions end before the panels they belong to are destroyed.
  heardOfPanels.End();
  offerPanels.clear();
  reportedPanels->clear();
  offers.clear();
  offersContainer->DestroyChildren();
}

// Rebuilds without scrolling again, so only a reload moves to the requested hero.
void HeroUpgradeOfferPopupView::Refresh() {
  if (!IsDisplayedInStack()) return;
  DropPanels();
  CreatePanels();
  if (offers.empty()) Close();
}

void HeroUpgradeOfferPopupView::OfferClicked(const Ref<Offer>& offer) { PurchaseIAP(offer); }

void HeroUpgradeOfferPopupView::PurchaseProcessCompleted(bool didPurchase) {
  if (didPurchase) Refresh();
}

bool HeroUpgradeOfferUIController::HasOfferFor(int32_t characterId) {
  for (const Ref<Offer>& offer : manager->GetActiveHeroUpgradeOffers()) {
    // An offer without a layout names no hero and is passed over.
    const Ref<OfferLayoutDto> layout = offer->Data().Layout();
    if (layout && layout->characterId == characterId) return true;
  }
  return false;
}

}  // namespace velmora
