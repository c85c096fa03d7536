/*
 * Draws the daily diamonds screen: either the pack offers or the one bought pack, with the
 * keeper's avatar beside them. Enabling the screen or an update from its view model runs
 * RefreshScreen, which fetches the card models and hands each to its card through Init. A card
 * then redraws itself from its model, also when its countdown ends. Presses on a bought pack go to
 * the card's model, while presses on an offer rise as an event to the screen, which handles
 * purchases.
 */
#include "screens/shop/daily_diamonds/daily_diamonds_views.h"

#include "core/di/container.h"
#include "core/text/format.h"
#include "game/data/consts/shop_consts.h"
#include "game/heroes/character.h"
#include "game/shop/free_daily/free_daily_item_view_model.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace DD = GameConsts::DailyDiamonds;

void DailyDiamondsPackItem::Bind(Binder& b) {
  b("packTitleText", packTitleText);
  b("basicPackTitleColor", basicPackTitleColor);
  b("premiumPackTitleColor", premiumPackTitleColor);
  b("buyButton", buyButton);
  b("buyButtonText", buyButtonText);
  b("buyButtonContainer", buyButtonContainer);
  b("notificationIcon", notificationIcon);
  b("entireBoxAsButton", entireBoxAsButton);
  b("amountContainer", amountContainer);
  b("amountText", amountText);
  b("offerSpecificTextContainer", offerSpecificTextContainer);
  b("initialPurchaseContainer", initialPurchaseContainer);
  b("onInitialPurchaseText", onInitialPurchaseText);
  b("nextAmountContainer", nextAmountContainer);
  b("nextAmountText", nextAmountText);
  b("timerContainer", timerContainer);
  b("timerVisuals", timerVisuals);
  b("packImage", packImage);
  b("basicPackIcon", basicPackIcon);
  b("premiumPackIcon", premiumPackIcon);
  b("getMoreDiamondsBanner", getMoreDiamondsBanner);
  b("getMoreDiamondsText", getMoreDiamondsText);
  b("bestOfferRibbon", bestOfferRibbon);
  b("ItemPressed", &DailyDiamondsPackItem::ItemPressed);
  b("GetMoreDiamondsPressed", &DailyDiamondsPackItem::GetMoreDiamondsPressed);
}

// Needs the bound timer and must run before the card can show anything, since RefreshActiveDailyUI
// and the press handlers do nothing without a model. Calling it again gives the card another
// model.
void DailyDiamondsPackItem::Init(Ref<IDailyDiamondsPackItemViewModel> model) {
  viewModel = std::move(model);
  // Both timer callbacks hold the card weakly, as the timer may call them after the card is gone;
  // the countdown then reads 0.
  const Weak<DailyDiamondsPackItem> self(this);
  // The card turns itself ready when the countdown ends.
  timerVisuals->SetRefreshMethod([self] { return self && self->viewModel ? self->viewModel->NextUnlock() : 0; }, true,
                                 [self] {
                                   if (self) self->RefreshActiveDailyUI();
                                 });
  RefreshActiveDailyUI();
}

// The card has three states. Offered: not active, pressable, showing the price, the initial amount
// and the second tier's daily amount. Ready: active and pressable, showing the collect text and
// the current tier's amount. Waiting: active but not pressable, showing the timer, the next amount
// and the banner for more diamonds.
void DailyDiamondsPackItem::RefreshActiveDailyUI() {
  if (!viewModel) return;
  const bool active = viewModel->IsPackActive();
  const bool ready = viewModel->IsPackReadyToCollect();
  const bool waiting = viewModel->IsWaitingToCollect();
  const bool premium = viewModel->IsPremiumPack();
  packTitleText->SetColor(premium ? premiumPackTitleColor : basicPackTitleColor);
  // False only while a bought pack waits for its next day. The button and the whole box follow it
  // together, so neither takes a press that the other refuses.
  const bool pressable = ready || !active;
  buyButtonContainer->SetActive(pressable);
  buyButton->SetInteractable(pressable);
  entireBoxAsButton->SetInteractable(pressable);
  if (pressable) {
    buyButtonText->SetText(active ? DD::ACTION_BUTTON_COLLECT : viewModel->DailyItem()->LocalizedPrice());
    notificationIcon->SetActive(ready);
  }
  initialPurchaseContainer->SetActive(!active);
  if (!active) onInitialPurchaseText->SetText(Format("{0}", viewModel->GetInitialRewardsAmount()));
  packTitleText->SetText(viewModel->ResolvePackTitleText());
  // An offer has no current tier yet, so it shows what each later day would pay. For a pack paying
  // 100 at once and 20 a day, the offer shows 20 here and 100 as the initial purchase.
  const int32_t amount = active ? viewModel->GetCurrentTierRewardsAmount() : viewModel->GetSecondTierRewardsAmount();
  // The two amount containers exclude each other, and the text goes to the one that is visible.
  amountContainer->SetActive(!waiting);
  nextAmountContainer->SetActive(waiting);
  (waiting ? nextAmountText : amountText)->SetText(Format("{0}", amount));
  if (!waiting) offerSpecificTextContainer->SetActive(!active);
  getMoreDiamondsBanner->Object().SetActive(waiting);
  getMoreDiamondsText->SetText(DD::GET_MORE_DIAMONDS_TEXT);
  bestOfferRibbon->SetActive(premium && !active);
  timerContainer->SetActive(waiting);
  packImage->SetSprite(premium ? premiumPackIcon : basicPackIcon);
}

void DailyDiamondsPackItem::ItemPressed() {
  if (!viewModel) return;
  // Decided at the press and not from what was last drawn, so the current state of the pack
  // chooses between collecting and buying.
  if (viewModel->IsPackActive()) {
    viewModel->CollectPack();
  } else {
    OnPurchasePackClicked(viewModel->DailyItem());
  }
}

void DailyDiamondsPackItem::GetMoreDiamondsPressed() {
  if (viewModel) viewModel->GetMoreDiamondsPressedHandler();
}

void DailyDiamondsScreenView::Bind(Binder& b) {
  IAPModalPopup::Bind(b);
  b("titleText", title);
  b("subtitle", subtitle);
  b("packOffersContainer", packOffersContainer);
  b("packOffers", packOffers);
  b("activePackItem", activePackItem);
  b("loadCharacterAvatar", loadCharacterAvatar);
  b("characterSleepingZContainer", characterSleepingZContainer);
}

void DailyDiamondsScreenView::OnCreated() {
  IAPModalPopup::OnCreated();
  UntilDestroyed().Add(viewModel->OnRefreshScreenRequired, &DailyDiamondsScreenView::RefreshScreen);
  // Only the offers are listened to; the bought pack's card uses its press to collect.
  for (const Weak<DailyDiamondsPackItem>& offer : packOffers) {
    if (offer) UntilDestroyed().Add(offer->OnPurchasePackClicked, &DailyDiamondsScreenView::PurchaseRequested);
  }
}

void DailyDiamondsScreenView::OnStarted() {
  IAPModalPopup::OnStarted();
  title->SetText(DD::DIALOG_TITLE);
  subtitle->SetText(DD::DIALOG_SUBTITLE);
}

void DailyDiamondsScreenView::OnEnabled() {
  IAPModalPopup::OnEnabled();
  RefreshScreen();
}

void DailyDiamondsScreenView::RefreshScreen() {
  // Updates that arrive while the screen is inactive are dropped, because OnEnabled refreshes
  // everything when it returns.
  if (!Object().IsActive()) return;
  StartRoutine(RefreshDiamondsPackItems());
  UpdateCharacter();
}

Task<> DailyDiamondsScreenView::RefreshDiamondsPackItems() {
  // Both areas are hidden before the first wait, so cards from the previous state don't show while
  // the store's products are being fetched.
  packOffersContainer->SetActive(false);
  activePackItem->Object().SetActive(false);
  if (viewModel->IsPackActive()) {
    // No wait lies between this and the check above, so the id is read from the pack that was just
    // found active.
    const std::string packId = viewModel->ActivePackId();
    const Ref<IDailyDiamondsPackItemViewModel> model = co_await viewModel->PackModel(packId);
    if (model) activePackItem->Init(model);
    activePackItem->Object().SetActive(true);
    co_return;
  }
  // Stops at the shorter of the two lists, so a surplus card or pack id is ignored. The products
  // are fetched one after another, and the container appears only when the last has been tried.
  for (size_t i = 0; i < packOffers.size() && i < DD::ORDERED_PACK_IDS.size(); ++i) {
    const Ref<IDailyDiamondsPackItemViewModel> model =
        co_await viewModel->PackModel(std::string(DD::ORDERED_PACK_IDS[i]));
    if (model) packOffers[i]->Init(model);
  }
  packOffersContainer->SetActive(true);
}

void DailyDiamondsScreenView::UpdateCharacter() {
  const int32_t characterId = viewModel->CharacterId();
  // The avatar is rebuilt only for another keeper; the animations below are set on every refresh,
  // as the keeper may fall asleep or start mining without changing.
  if (characterId != shownCharacterId) {
    shownCharacterId = characterId;
    const Ref<Character> keeper = Character::CreateWithBaseInitials(characterId);
    loadCharacterAvatar->allowPressing = false;
    loadCharacterAvatar->LoadAvatar(keeper, {.avatarScale = 1,
                                             .forceRecreate = true,
                                             .showHero = true,
                                             .isDead = false,
                                             .shouldLookRight = true,
                                             .shouldShowHP = false,
                                             .shouldShowClassWithLevel = false,
                                             .cardState = CardStates::ReadOnly});
  }
  const PartyAnimationType animation = viewModel->CharacterAnimationType();
  // Skipped while the avatar has no animations to drive; the sleeping sign below is set either
  // way.
  if (const Weak<HeroAnimations> animations = loadCharacterAvatar->Animations()) {
    // Both animations are set each time, so starting one also switches the other off.
    animations->MiningAnimation(animation == PartyAnimationType::MiningNoEquipment, false);
    animations->SleepingAnimation(animation == PartyAnimationType::Sleeping);
  }
  characterSleepingZContainer->SetActive(animation == PartyAnimationType::Sleeping);
}

void DailyDiamondsScreenInstaller::InstallBindings(Container& container) {
  // Bound under the interface as well, so code that knows only the general free daily item can
  // resolve the diamonds' one.
  container.Bind<DailyDiamondsFreeItemViewModel>().As<DailyDiamondsFreeItemViewModel, IFreeDailyItemViewModel>();
  container.Bind<DailyDiamondsPackItemViewModelProvider>();
  container.Bind<DailyDiamondsScreenViewModel>();
}

}  // namespace velmora
