#include "screens/shop/offers/offer_screen.h"

#include "core/async/waits.h"
#include "core/math/color.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/signals/general_signals.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/offers/sale_shop.h"
#include "screens/shop/shop/purchase_calendar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void SalePanel::Bind(Binder& b) {
  b("background", background);
  b("title", title);
  b("description", description);
  b("timer", timer);
  b("content", content);
  b("OpenShopPressed", &SalePanel::OpenShopPressed);
}

void SalePanel::ShowSale(Ref<LiveSaleData> sale) {
  liveSale = std::move(sale);
  title->SetText(liveSale->title);
  if (const std::optional<Color> color = Color::Parse(liveSale->color)) background->SetColor(*color);
  const Ref<SaleData> available = liveSale->AvailableSale();
  // Doubled chests and the starter sale add nothing by themselves: their goods tell what they give.
  const int32_t added = available ? available->SaleAmount() : 0;
  description->Object().SetActive(added > 0);
  if (added > 0)
    description->SetText(
        Format(ADDED_VALUE_FORMAT, GameConsts::Shop::Sales::AddedValueText(static_cast<float>(added))));
  for (const Weak<SceneObject>& goods : content) goods->SetActive(false);
  const auto type = static_cast<size_t>(liveSale->GetSaleType());
  if (type < content.size()) content.at(type)->SetActive(true);
  const int64_t endTime = liveSale->endTime;
  timer->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                          [self = Weak(this)] {
                            if (self) self->onPanelClose();
                          });
}

void SalePanel::OpenShopPressed() {
  const auto screens = MapScreensManager::NullableInstance();
  if (screens && liveSale) ShowShopOfSale(*screens, liveSale->GetSaleType());
  onPanelClose();
}

void OfferScreenView::Bind(Binder& b) {
  IAPModalPopup::Bind(b);
  b("offerPanelContainer", offerPanelContainer);
  b("salePanel", salePanel);
  b("purchaseCalendar", purchaseCalendar);
  b("DismissPressed", &OfferScreenView::DismissPressed);
}

void OfferScreenView::DismissPressed() {
  Close();
  signalBus->Fire(OfferClosedSignal{});
}

void OfferScreenView::BackgroundTapped() {
  signalBus->Fire(OfferClosedSignal{});
  if (purchaseCalendar && purchaseCalendar->IsDisplayedInStack()) {
    purchaseCalendar->Close();
    return;
  }
  IAPModalPopup::BackgroundTapped();
}

// The sale's panel starts hidden in the template: the screen is first switched on only after the sale or offer it
// shows has been set up, so hiding the panel here would empty the first sale shown.
void OfferScreenView::OnCreated() {
  IAPModalPopup::OnCreated();
  salePanel->onPanelClose.Add(this, &OfferScreenView::SaleClosed);
}

// The panel is the screen's own object, destroyed with it here; what the screen hears of it ends by itself.
void OfferScreenView::OnDestroyed() {
  DestroyActivePanel();
  IAPModalPopup::OnDestroyed();
}

void OfferScreenView::DestroyActivePanel() {
  heardOfPanel.End();
  if (activePanel) activePanel->Object().Destroy();
  activePanel.Reset();
  shownOffer.Reset();
}

void OfferScreenView::SetupOffer(Ref<IOfferPanelViewModel> viewModel) {
  DestroyActivePanel();
  salePanel->Object().SetActive(false);
  shownOffer = viewModel;
  // The panel's heroes are drawn as the player's own would be, whatever screen is under the popup.
  const ViewingContextScope context(playerViewingContextManager.TryGet(), PlayerViewingContextSource::OfferScreenView);
  // The container takes the size of its panel, so the panel fills it unstretched; stretched, the two would size each
  // other and the window would lose its panel's size.
  activePanel = panelFactory->Create(viewModel->LayoutType(), *offerPanelContainer, false, this);
  if (!activePanel) return;
  heardOfPanel.Add(activePanel->PanelView()->OnOfferClicked, &OfferScreenView::OfferClicked);
  Listen(*activePanel->PanelView(), heardOfPanel.GetLifetime());
  activePanel->PanelView()->ShowOffer(std::move(viewModel));
}

void OfferScreenView::SetupSale(Ref<LiveSaleData> sale) {
  DestroyActivePanel();
  salePanel->Object().SetActive(true);
  const SaleType type = sale->GetSaleType();
  salePanel->ShowSale(std::move(sale));
  analytics->ReportSaleShown(type);
}

void OfferScreenView::PurchaseProcessCompleted(bool didPurchase) {
  if (didPurchase) CloseIfShowing();
}

Task<> OfferScreenUIController::WaitUntilAbleToShow() {
  while (tutorials->IsTutorialPlaying()) co_await NextFrame();
}

Task<> OfferScreenUIController::ShowOffer(Ref<IOfferPanelViewModel> viewModel) {
  co_await WaitUntilAbleToShow();
  co_await Show({}, {.shouldOnlyLoad = true});
  if (!view) co_return;
  view->SetupOffer(std::move(viewModel));
  co_await Show();
}

// The sale comes by itself as a session begins, so it waits its turn as the session's other popups do: for no
// lesson and no open screen, where it came over an altar as its lesson ended or over the season's announcement.
Task<> OfferScreenUIController::WaitForNothingOpen() {
  while (tutorials->IsTutorialPlaying() || !screensStackManager->IsEmpty()) co_await NextFrame();
}

Task<> OfferScreenUIController::ShowSale(Ref<LiveSaleData> sale) {
  co_await WaitForNothingOpen();
  co_await Show({}, {.shouldOnlyLoad = true});
  if (!view) co_return;
  // Its scene may have taken frames to load.
  co_await WaitForNothingOpen();
  if (!view) co_return;
  view->SetupSale(std::move(sale));
  co_await Show();
}

}  // namespace velmora
