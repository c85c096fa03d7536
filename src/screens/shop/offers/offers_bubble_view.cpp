/*
 * Drives a scene's offer bubbles and its sale bubble. While enabled, OffersBubbleView is the
 * presenter of the shared offers view model, and each offer it is handed either opens a popup or
 * goes to one button's Init. The starter and hero upgrade bubbles are filled from the refreshed
 * offer list instead, and the sale bubble from the player's active sale or a sale handed over.
 * Each button keeps what it was given and redraws itself from that, so data must be stored before
 * the button is shown. Taps lead on to the offer screen, the hero upgrade popup or a section of
 * the shop.
 */
#include "screens/shop/offers/offers_bubble_view.h"

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/offer_button_reward_selector.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/shop/offers/hero_upgrade_offer_popup.h"
#include "screens/shop/offers/offer_screen.h"
#include "screens/shop/offers/sale_shop.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// Parts bound as optional may be absent from a bubble's layout and are tested before each use. The
// others are used without a test, so every bubble must have them.
void OfferButton::Bind(Binder& b) {
  b("button", button);
  b("rewardIcon", rewardIcon);
  b("discount", discount);
  b("discountText", discountText);
  b("heroContainer", heroContainer);
  b.Optional("collect", collect);
  b.Optional("notificationContainer", notificationContainer);
  b.Optional("notificationCountText", notificationCountText);
  b("timerVisuals", timerVisuals);
  b.Optional("timerBackground", timerBackground);
  b("allowCollect", allowCollect);
}

// The fields are set before the visibility changes, because activating the object runs OnEnabled,
// whose Refresh reads them.
void OfferButton::Init(Ref<IOfferPanelViewModel> viewModel, int32_t count) {
  offerPanelViewModel = std::move(viewModel);
  notificationCount = count;
  const Ref<Player> player = FindLocalPlayer();
  const bool isVisible =
      static_cast<bool>(offerPanelViewModel) || (player && player->GetAvailableToCollectRewardPack());
  // Read before SetActive, since afterwards a bubble just shown could not be told from one already
  // visible, and the first showing would draw twice.
  const bool wasActive = Object().IsActiveSelf();
  Object().SetActive(isVisible);
  // Showing it refreshes it already.
  if (isVisible && wasActive) Refresh();
}

// With the view model dropped, Refresh stops at its first check until Init supplies a new one.
void OfferButton::Hide() {
  offerPanelViewModel.Reset();
  Object().SetActive(false);
}

void OfferButton::OnEnabled() {
  // The button is the offer's own: heard once from its first enabling, also while it is disabled.
  UntilDestroyed().Add(button->onClick, &OfferButton::ButtonClicked);
  // This subscription ends with each disabling, so it is made again here. Without a local player
  // there is nothing to listen to, and the offer is still drawn.
  if (const Ref<Player> player = FindLocalPlayer())
    UntilDisabled().Add(player->onPlayerDailyPackUpdated, &OfferButton::DailyPackUpdated);
  // Catches up with pack updates that went unheard while the bubble was disabled.
  Refresh();
}

void OfferButton::Refresh() {
  // An inactive bubble is not drawn now; OnEnabled calls this again when it is shown.
  if (!offerPanelViewModel || !Object().IsActive() || Object().IsDestroyed()) return;
  if (notificationContainer && notificationCountText) {
    // The number appears from two upwards: a count of 3 shows "3", while 1, or the 0 passed for
    // single offers, hides the container.
    notificationContainer->SetActive(notificationCount > 1);
    notificationCountText->SetText(Format("{0}", notificationCount));
  }
  const Offer& offer = *offerPanelViewModel->GetOffer();
  // Cleared first because ShowCollectablePack fills it only for a ready pack. A leftover id would
  // keep ButtonClicked sending taps to the heroes' offers after the pack was collected.
  packType.clear();
  // The left side guards the call: a bubble that may not collect never touches packType or the
  // icon here.
  const bool isCollecting = allowCollect && ShowCollectablePack();
  SetupDiscountBadge(offer);
  if (collect) collect->SetActive(isCollecting);
  timerVisuals->Object().SetActive(!isCollecting);
  if (timerBackground) timerBackground->SetActive(!isCollecting);
  // Runs ahead of every way out below, so a figure from the previous offer cannot stay behind a
  // pack or an icon.
  ClearHeroContainer();
  // ShowCollectablePack has already chosen the sprite. The icon is switched on because an earlier
  // hero offer may have hidden it, and no countdown is set, since the timer is hidden in this
  // state.
  if (isCollecting) {
    rewardIcon->Object().SetActive(true);
    return;
  }
  // The end time is copied into the countdown, so the lambda does not depend on this offer object.
  // The weak pointer turns a finish that comes after the bubble's destruction into nothing.
  const int64_t endTime = offer.EndTime();
  timerVisuals->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                                 [self = Weak(this)] {
                                   if (self) self->TimerFinished();
                                 });
  // A picture set in the offer's data wins over its rewards. An id above 0 without a picture is
  // logged and the icon keeps its last sprite; the rewards are consulted only for 0 or less.
  const int32_t bubbleIconId = offer.Data().bubbleIconId;
  if (bubbleIconId > 0) {
    rewardIcon->Object().SetActive(true);
    if (const SpriteRef bubble = PrefabeStoreManager::Instance().offerBubbleSprites.At(bubbleIconId)) {
      rewardIcon->SetSprite(bubble);
    } else {
      VortisanLogger::LogReportedError(
          Format("No offer bubble picture {0} for offer {1}", bubbleIconId, offer.UniqueIdWithFallback()));
    }
    return;
  }
  const Ref<PlayerReward> best = OfferButtonRewardSelector::SelectReward(offer.AllRewards());
  if (!best) return;
  // Heroes and orbs are both drawn as a figure, which takes the icon's place.
  if (best->IsHeroOrOrbs()) {
    rewardIcon->Object().SetActive(false);
    ShowHeroFigure(*best);
    return;
  }
  rewardIcon->Object().SetActive(true);
  const std::string sprite = RewardUtils::RewardToSprite(*best);
  if (!sprite.empty()) rewardIcon->SetSprite(sprite);
}

// The first reward of the pack's next day, as the map shows it where it lies.
bool OfferButton::ShowCollectablePack() {
  const Ref<Player> player = FindLocalPlayer();
  const Ref<PlayerRewardsPackData> pack = player ? player->GetAvailableToCollectRewardPack() : nullptr;
  if (!pack) return false;
  // Set before the tier is looked at, so a pack whose next tier is missing or has no rewards still
  // counts as collectable; just the icon's sprite stays unchanged.
  packType = pack->id;
  const Ref<PlayerRewardsTier> tier = pack->GetNextRewardTier().tier;
  if (tier && !tier->rewards.empty()) {
    const std::string sprite = AllTileTypes::Current().spriteForReward(*tier->rewards.front());
    if (!sprite.empty()) rewardIcon->SetSprite(sprite);
  }
  return true;
}

// The badge text comes ready-made from the offer's data and is shown as it is; an empty one hides
// the whole badge.
void OfferButton::SetupDiscountBadge(const Offer& offer) {
  const std::string& badge = offer.Data().featuredOfferBadge;
  discount->SetActive(!badge.empty());
  if (!badge.empty()) discountText->SetText(badge);
}

// The hero of the reward, or whose orbs it is, standing still inside the bubble.
void OfferButton::ShowHeroFigure(const PlayerReward& reward) {
  // A hero reward carries its own character, while for orbs the item id is looked up as a hero's
  // id. When either lookup fails the class stays empty, no figure is built, and the error below is
  // logged.
  std::string heroClass;
  if (reward.rewardType == RewardType::hero) {
    if (const Ref<Character> hero = reward.GetCharacter()) heroClass = hero->CharClass();
  } else if (const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId)) {
    heroClass = hero->charClass;
  }
  const Weak<AvatarAnimationParams> figure =
      heroClass.empty() ? nullptr : InstantiateFigure(heroClass, *heroContainer, FigurePose::Still);
  if (!figure) {
    VortisanLogger::LogReportedError(Format("OfferButton: no figure for the hero class '{0}'", heroClass));
    return;
  }
  heroFigure = &figure->Object();
  heroFigure->SetScale(HERO_SCALE);
  heroFigure->SetLocalPosition({0, HERO_Y});
  heroFigure->Add<RenderChilderenColor>();
  if (const auto animator = heroFigure->Get<Animator>()) animator->SetEnabled(false);
}

// The handle is reset along with the children, so HeroFigure() gives nothing until another figure
// is built.
void OfferButton::ClearHeroContainer() {
  heroContainer->DestroyChildren();
  heroFigure.Reset();
}

void OfferButton::ButtonClicked() {
  const auto screens = MapScreensManager::NullableInstance();
  // The collect state comes first, so a tap on a ready pack does not open the offer, even though
  // one is set. The same branch catches a missing view model, which the code below dereferences.
  if (!packType.empty() || !offerPanelViewModel) {
    if (screens) screens->ShowHeroesOffersShop();
    return;
  }
  // A hero's upgrade is sold beside the other heroes' in their own popup, scrolled to this one.
  if (offerPanelViewModel->GetOffer()->Data().IsHeroUpgrade()) {
    heroUpgradeOfferUIController->ShowOffersFor(offerPanelViewModel->CharacterId());
    return;
  }
  // Reported only on the way to the offer screen; taps that lead to the shop or to the hero
  // upgrades have returned before this.
  analyticsManager->ReportOfferBubbleClicked(*offerPanelViewModel->GetOffer());
  offerScreenUIController->ShowOffer(offerPanelViewModel);
}

// The bubble does not hide or redraw itself when its time is up, but leaves it to the shared view
// model to work out the offers again.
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

// Doubles as the callback of its own countdown: at the end it asks for the available sale again
// and hides the bubble if there is none.
void SaleHudButton::Refresh() {
  const Ref<SaleData> available = activeSale ? activeSale->AvailableSale() : nullptr;
  Object().SetActive(static_cast<bool>(available));
  if (!available) return;
  saleValueBadge->SetText(GameConsts::Shop::Sales::AddedValueText(static_cast<float>(available->SaleAmount())));
  // A type whose sprite cannot be loaded keeps the picture shown before.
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

// Every bubble starts hidden and appears only once something fills it, so no empty bubble shows
// while the offers are still being worked out.
void OffersBubbleView::OnCreated() {
  for (const auto& offerButton : {featuredOfferButton, promotedOfferButton, promotedOfferButton2,
                                  progressionOfferButton, starterOfferButton, heroUpgradeOfferButton})
    offerButton->Hide();
  saleHudButton->Object().SetActive(false);
}

// The presenter and the subscription must be in place before OnStarted asks for a refresh, or its
// results would find no listener here.
void OffersBubbleView::OnEnabled() {
  viewModel->SetPresenter(this);
  UntilDisabled().Add(viewModel->OnShopOffersRefreshed, &OffersBubbleView::ShopOffersRefreshed);
}

void OffersBubbleView::OnDisabled() { viewModel->ClearPresenter(this); }

void OffersBubbleView::OnStarted() { viewModel->Refresh(); }

// The two popup actions are handled before the hide and unlock checks, so they work in a scene
// that hides its bubbles. The result is true on every path, also when nothing was shown.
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
      VortisanLogger::LogReportedError("Got a request to initialize an unknown offer bubble");
  }
  return true;
}

// Locked offers hold back both the bubble and the popup, whereas shouldHideOfferButton holds back
// the bubble alone.
bool OffersBubbleView::OnSaleReady(const Ref<LiveSaleData>& sale) {
  if (!viewModel->DidUnlockOffers()) return true;
  if (!shouldHideOfferButton) saleHudButton->Init(sale);
  offerScreenUIController->ShowSale(sale);
  return true;
}

bool OffersBubbleView::OnQueryPresentingOffer() { return offerScreenUIController->IsShowing(); }

// The sale bubble is left as it is; it goes by OnSaleEnded or the next ShowActiveSale.
void OffersBubbleView::OnRequestHideOffer() {
  for (const auto& offerButton : {featuredOfferButton, promotedOfferButton, promotedOfferButton2,
                                  progressionOfferButton, starterOfferButton, heroUpgradeOfferButton})
    offerButton->Hide();
  offerScreenUIController->Dismiss();
}

void OffersBubbleView::OnSaleEnded() { saleHudButton->Object().SetActive(false); }

void OffersBubbleView::ShopOffersRefreshed(const std::vector<CategorizedOffers>& offers) {
  // Called before the check below because it tests the same flag itself and has to switch the sale
  // bubble off when the flag is set.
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
      // The id may stand anywhere in the bundle id. The break leaves only the inner loop, so the
      // first match within a category counts, but a later special category with a match replaces
      // it.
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
    // Empty categories are passed over, as there would be no element to pick from.
    if (entry.category != OfferCategory::HeroUpgrade || entry.offerViewModels.empty()) continue;
    // The pick is random at each refresh, so the hero shown can change, while the count covers all
    // of them: with three running, one hero appears with a "3".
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
