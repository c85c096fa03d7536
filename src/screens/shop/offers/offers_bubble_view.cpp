#include "screens/shop/offers/offers_bubble_view.h"

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/time/timestamps.h"
#include "engine/assets/assets.h"
#include "game/data/consts/shop_consts.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/player/rewards/reward_utils.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/offer_button_reward_selector.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/shop/offers/hero_upgrade_offer_popup.h"
#include "screens/shop/offers/offer_screen.h"
#include "screens/shop/offers/sale_shop.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void OfferButton::Bind(Binder& b) {
  b("button", button);
  b("rewardIcon", rewardIcon);
  b("discount", discount);
  b("discountText", discountText);
  b.Optional("notificationContainer", notificationContainer);
  b.Optional("notificationCountText", notificationCountText);
  b("timerVisuals", timerVisuals);
}

void OfferButton::Init(Ref<IOfferPanelViewModel> viewModel, int32_t count) {
  offerPanelViewModel = std::move(viewModel);
  notificationCount = count;
  Object().SetActive(static_cast<bool>(offerPanelViewModel));
  if (offerPanelViewModel) Refresh();
}

void OfferButton::Hide() {
  offerPanelViewModel.Reset();
  Object().SetActive(false);
}

void OfferButton::Refresh() {
  button->onClick.Remove(this, &OfferButton::ButtonClicked);
  button->onClick.Add(this, &OfferButton::ButtonClicked);
  if (notificationContainer && notificationCountText) {
    notificationContainer->SetActive(notificationCount > 1);
    notificationCountText->SetText(Format("{0}", notificationCount));
  }
  const Offer& offer = *offerPanelViewModel->GetOffer();
  const std::string& badge =
      offer.Data().featuredOfferBadge.empty() ? offer.Data().ribbon : offer.Data().featuredOfferBadge;
  discount->SetActive(!badge.empty());
  discountText->SetText(badge);
  if (const Ref<PlayerReward> best = OfferButtonRewardSelector::SelectReward(offer.AllRewards())) {
    const std::string sprite = RewardUtils::RewardToSprite(*best);
    if (!sprite.empty()) rewardIcon->SetSprite(sprite);
  }
  const int64_t endTime = offer.EndTime();
  timerVisuals->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                                 [self = Weak(this)] {
                                   if (self) self->TimerFinished();
                                 });
}

void OfferButton::ButtonClicked() {
  if (!offerPanelViewModel) {
    if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowHeroesOffersShop();
    return;
  }
  // A hero's upgrade is sold beside the other heroes' in their own popup, scrolled to this one.
  if (offerPanelViewModel->GetOffer()->Data().IsHeroUpgrade()) {
    heroUpgradeOfferUIController->ShowOffersFor(offerPanelViewModel->CharacterId());
    return;
  }
  offerScreenUIController->ShowOffer(offerPanelViewModel);
}

void OfferButton::TimerFinished() { offersViewModel->Refresh(); }

void SaleHudButton::Bind(Binder& b) {
  b("saleValueBadge", saleValueBadge);
  b("saleImage", saleImage);
  b("timerVisuals", timerVisuals);
  b("ButtonClicked", &SaleHudButton::ButtonClicked);
}

void SaleHudButton::Init(Ref<LiveSaleData> sale) {
  activeSale = std::move(sale);
  Refresh();
}

void SaleHudButton::Refresh() {
  const Ref<SaleData> available = activeSale ? activeSale->AvailableSale() : nullptr;
  Object().SetActive(static_cast<bool>(available));
  if (!available) return;
  saleValueBadge->SetText(GameConsts::Shop::Sales::AddedValueText(static_cast<float>(available->SaleAmount())));
  if (const SpriteRef sprite = SpriteForSaleType(activeSale->GetSaleType())) saleImage->SetSprite(sprite);
  const int64_t endTime = activeSale->endTime;
  timerVisuals->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                                 [self = Weak(this)] {
                                   if (self) self->Refresh();
                                 });
}

SpriteRef SaleHudButton::SpriteForSaleType(SaleType type) const {
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  switch (type) {
    case SaleType::BrewSale:
      return GetAssets().LoadSprite(summonDefinitions->SafelyGetIcon(1));
    case SaleType::DoubleOrbs:
      return GetAssets().LoadSprite(AllTileTypes::Current().rewardOrbs);
    case SaleType::DoubleChests:
      return store.chests.GetRarestClosedSprite();
    default:
      return store.diamondSprite;
  }
}

void SaleHudButton::ButtonClicked() {
  const auto screens = MapScreensManager::NullableInstance();
  if (!screens || !activeSale) return;
  // A sale of no type leads to the heroes' offers instead.
  if (activeSale->GetSaleType() == SaleType::None) {
    screens->ShowHeroesOffersShop();
  } else {
    ShowShopOfSale(*screens, activeSale->GetSaleType());
  }
}

void OffersBubbleView::Bind(Binder& b) {
  b("featuredOfferButton", featuredOfferButton);
  b("promotedOfferButton", promotedOfferButton);
  b("promotedOfferButton2", promotedOfferButton2);
  b("progressionOfferButton", progressionOfferButton);
  b("starterOfferButton", starterOfferButton);
  b("heroUpgradeOfferButton", heroUpgradeOfferButton);
  b("saleHudButton", saleHudButton);
  b("shouldHideOfferButton", shouldHideOfferButton);
}

void OffersBubbleView::OnCreated() {
  for (const auto& offerButton : {featuredOfferButton, promotedOfferButton, promotedOfferButton2,
                                  progressionOfferButton, starterOfferButton, heroUpgradeOfferButton})
    offerButton->Hide();
  saleHudButton->Object().SetActive(false);
}

void OffersBubbleView::OnEnabled() {
  viewModel->SetPresenter(this);
  viewModel->OnShopOffersRefreshed.Remove(this, &OffersBubbleView::ShopOffersRefreshed);
  viewModel->OnShopOffersRefreshed.Add(this, &OffersBubbleView::ShopOffersRefreshed);
}

void OffersBubbleView::OnDisabled() {
  viewModel->ClearPresenter(this);
  viewModel->OnShopOffersRefreshed.Remove(this, &OffersBubbleView::ShopOffersRefreshed);
}

void OffersBubbleView::OnStarted() { viewModel->Refresh(); }

bool OffersBubbleView::OnOfferReady(const OfferReadyEventArgs& args) {
  if (args.action == OfferReadyAction::ShowOfferPopup) {
    offerScreenUIController->ShowOffer(args.offerPanelViewModel);
    return true;
  }
  if (args.action == OfferReadyAction::ShowHeroUpgradeOfferPopup) {
    (void)heroUpgradeOfferUIController->Show();
    return true;
  }
  if (shouldHideOfferButton || !viewModel->DidUnlockOffers()) return true;
  switch (args.action) {
    case OfferReadyAction::InitFeatured:
      featuredOfferButton->Init(args.offerPanelViewModel, 0);
      break;
    case OfferReadyAction::InitPromoted:
      promotedOfferButton->Init(args.offerPanelViewModel, 0);
      break;
    case OfferReadyAction::InitPromoted2:
      promotedOfferButton2->Init(args.offerPanelViewModel, 0);
      break;
    case OfferReadyAction::InitProgression:
      progressionOfferButton->Init(args.offerPanelViewModel, 0);
      break;
    default:
      VortisanLogger::LogError("Got a request to initialize an unknown offer bubble");
  }
  return true;
}

bool OffersBubbleView::OnSaleReady(const Ref<LiveSaleData>& sale) {
  if (!viewModel->DidUnlockOffers()) return true;
  if (!shouldHideOfferButton) saleHudButton->Init(sale);
  offerScreenUIController->ShowSale(sale);
  return true;
}

bool OffersBubbleView::OnQueryPresentingOffer() { return offerScreenUIController->IsShowing(); }

void OffersBubbleView::OnRequestHideOffer() {
  for (const auto& offerButton : {featuredOfferButton, promotedOfferButton, promotedOfferButton2,
                                  progressionOfferButton, starterOfferButton, heroUpgradeOfferButton})
    offerButton->Hide();
  offerScreenUIController->Dismiss();
}

void OffersBubbleView::OnSaleEnded() { saleHudButton->Object().SetActive(false); }

void OffersBubbleView::ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers) {
  ShowActiveSale();
  if (shouldHideOfferButton) return;
  ShowStarterOffer(offers);
  ShowHeroUpgradeOffer(offers);
}

void OffersBubbleView::ShowStarterOffer(const std::vector<CategorizedOffers>& offers) {
  Ref<IOfferPanelViewModel> starter;
  for (const CategorizedOffers& entry : offers) {
    if (entry.category != OfferCategory::Special) continue;
    for (const Ref<IOfferPanelViewModel>& offer : entry.offerViewModels) {
      if (offer->GetOffer()->BundleId().find(GameConsts::Shop::Offers::OFFER_STARTER_ID) != std::string::npos) {
        starter = offer;
        break;
      }
    }
  }
  if (starter && viewModel->DidUnlockOffers()) {
    starterOfferButton->Init(starter, 0);
  } else {
    starterOfferButton->Hide();
  }
}

// One of the running hero upgrades, with their number; none running leaves the bubble as it was until the offers
// are next hidden.
void OffersBubbleView::ShowHeroUpgradeOffer(const std::vector<CategorizedOffers>& offers) {
  if (!viewModel->DidUnlockOffers()) return;
  for (const CategorizedOffers& entry : offers) {
    if (entry.category != OfferCategory::HeroUpgrade || entry.offerViewModels.empty()) continue;
    heroUpgradeOfferButton->Init(RandomElement(entry.offerViewModels), Count(entry.offerViewModels));
    return;
  }
}

void OffersBubbleView::ShowActiveSale() {
  const Ref<Player> player = FindLocalPlayer();
  const Ref<LiveSaleData> sale = player ? player->SalesManager().ActiveSale() : nullptr;
  if (sale && !shouldHideOfferButton && viewModel->DidUnlockOffers()) {
    saleHudButton->Init(sale);
  } else {
    saleHudButton->Object().SetActive(false);
  }
}

}  // namespace velmora
