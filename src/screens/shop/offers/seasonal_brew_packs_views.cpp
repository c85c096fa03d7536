/*
 * Shows the seasonal brew packs and the free item beside them. The scene view gives each slot its
 * pack's view model by index, and a tap on a slot comes back through the scene's view model as a
 * purchase request. The free item listens to its own view model and redraws on each change or when
 * its countdown ends.
 */
#include "screens/shop/offers/seasonal_brew_packs_views.h"

#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/shop/free_daily/free_daily_item_view_model.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void FreeDailyItem::Bind(Binder& b) {
  b("itemImage", itemImage);
  b("title", title);
  b("collectButton", collectButton);
  b("collectButtonText", collectButtonText);
  b("priceIcon", priceIcon);
  b("notificationIcon", notificationIcon);
  b("collectedContainer", collectedContainer);
  b("timerVisuals", timerVisuals);
  b("CollectPressed", &FreeDailyItem::CollectPressed);
}

void FreeDailyItem::OnCreated() {
  const Weak<FreeDailyItem> self(this);
  // Set once for the component's whole life, so both lambdas hold it weakly: after its destruction
  // the time reads 0 and the finish does nothing.
  timerVisuals->SetRefreshMethod(
      [self] {
        return self ? static_cast<int64_t>(LocalSecondsUntilTimestamp(self->viewModel->TimeToNextRefresh())) : 0;
      },
      true,
      [self] {
        if (self) self->Refresh();
      });
}

void FreeDailyItem::OnStarted() {
  title->SetText(viewModel->FreeItemTitle());
  if (const std::string sprite = viewModel->FreeItemSprite(); !sprite.empty()) itemImage->SetSprite(sprite);
}

// Subscribes anew with each enabling and draws at once, since changes made while it was disabled
// were not heard.
void FreeDailyItem::OnEnabled() {
  UntilDisabled().Add(viewModel->OnRefreshRequired, &FreeDailyItem::Refresh);
  Refresh();
}

// The button and the collected mark exclude each other. While the item is ready, the free take
// comes first with "FREE" and no price icon; once only the advert is left, the button reads
// "WATCH" and shows the advert icon.
void FreeDailyItem::Refresh() {
  const bool ready = viewModel->IsItemReadyToCollect();
  notificationIcon->SetActive(ready);
  collectButton->Object().SetActive(ready);
  collectedContainer->SetActive(!ready);
  if (!ready) return;
  const bool isFree = viewModel->IsFreeItemReadyToCollect();
  collectButtonText->SetText(isFree ? "FREE" : "WATCH");
  priceIcon->Object().SetActive(!isFree);
  if (!isFree) priceIcon->SetSprite(PrefabeStoreManager::Instance().watchAdSprite);
}

void SeasonalPackItemView::Bind(Binder& b) {
  b("button", button);
  b("entireItemButton", entireItemButton);
  b("priceText", priceText);
  b("amountText", amountText);
  b("amountTextLarge", amountTextLarge);
  b("purchasedOverlay", purchasedOverlay);
}

void SeasonalPackItemView::Init(Ref<SeasonalPackItemViewModel> model) {
  // Ends the previous pack's subscriptions before adding new ones. OnEnabled calls Init each time
  // the screen is shown, so without this a second showing would make one tap ask for the purchase
  // twice.
  heardOfPack.End();
  viewModel = std::move(model);
  heardOfPack.Add(viewModel->OnRefreshRequired, &SeasonalPackItemView::Redraw);
  heardOfPack.Add(button->onClick, &SeasonalPackItemView::Clicked);
  heardOfPack.Add(entireItemButton->onClick, &SeasonalPackItemView::Clicked);
  priceText->SetText(viewModel->PriceText());
  // Exactly one of the two amount texts is visible, the large one for the best offer, and only
  // that one is filled.
  amountText->Object().SetActive(!viewModel->IsBestOffer());
  amountTextLarge->Object().SetActive(viewModel->IsBestOffer());
  (viewModel->IsBestOffer() ? amountTextLarge : amountText)->SetText(viewModel->AmountText());
  Redraw();
}

void SeasonalPackItemView::Redraw() {
  const bool purchased = viewModel && viewModel->IsPurchased();
  entireItemButton->SetInteractable(!purchased);
  button->Object().SetActive(!purchased);
  purchasedOverlay->SetActive(purchased);
}

void SeasonalBrewPacksSceneView::Bind(Binder& b) {
  IAPModalPopup::Bind(b);
  b("seasonTitle", title);
  b("backgroundsLoader", backgroundsLoader);
  b("seasonalPacks", seasonalPacks);
}

void SeasonalBrewPacksSceneView::OnCreated() {
  IAPModalPopup::OnCreated();
  // Kept until destruction, unlike the slots' contents, which OnEnabled sets again.
  UntilDestroyed().Add(sceneViewModel->OnPurchaseRequested, &SeasonalBrewPacksSceneView::PurchaseRequested);
}

void SeasonalBrewPacksSceneView::OnStarted() {
  IAPModalPopup::OnStarted();
  // An empty name means that no season is running or that it has no title, so a general heading is
  // used.
  const std::string name = sceneViewModel->SeasonName();
  title->SetText(name.empty() ? "SEASONAL BREWS" : GameConsts::SeasonalBrews::SeasonBrewsTitle(name));
  backgroundsLoader->ShowBackground(sceneViewModel->Background());
}

void SeasonalBrewPacksSceneView::OnEnabled() {
  IAPModalPopup::OnEnabled();
  // Slot i shows entry i of the store's list. A slot whose pack is missing, or that lies past the
  // list's end, is hidden, and the others keep their places.
  for (size_t i = 0; i < seasonalPacks.size(); ++i) {
    const Ref<SeasonalPackItemViewModel> pack = sceneViewModel->GetPackModelByPackIndex(i);
    seasonalPacks[i]->Object().SetActive(static_cast<bool>(pack));
    if (pack) seasonalPacks[i]->Init(pack);
  }
}

void SeasonalBrewPacksSceneInstaller::InstallBindings(Container& container) {
  // Bound under the interface as well because FreeDailyItem asks only for that, which is how the
  // general widget comes to show the seasonal brew here.
  container.Bind<SeasonalBrewFreeItemViewModel>().As<SeasonalBrewFreeItemViewModel, IFreeDailyItemViewModel>();
  container.Bind<SeasonalBrewPacksSceneViewModel>();
}

}  // namespace velmora
