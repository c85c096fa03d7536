/*
 * Draws a shop offer in a panel and passes the player's presses on to the screen that holds it.
 * OfferPanelPrefabFactory makes the panel for a layout type, and its caller then hands a view
 * model to CommonOfferPanelView::ShowOffer, which fills in texts, backdrops, reward cells, price
 * and countdown. Filling the cells ends in the OnApplyPanelSpecifics event, on which the root
 * panel undoes what it drew for the old view model and applies its own layout for the new one. The
 * common view's view model is the source; the root panel's copy only tells whether it has caught
 * up. OfferPanelListener answers the calendar and collect events and leaves purchases to the
 * screen.
 */
#include "screens/shop/offers/offer_panel_view.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/game_colors.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/heroes/character.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/offers/daily_pack_collector.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/shop/purchase_calendar.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/rewards/offer_character.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// What is bound as Optional may be missing from a template, so the code below tests it before use.
// The rest is used untested, so a binding made Optional needs such tests added wherever its field
// is read.
void CommonOfferPanelView::Bind(Binder& b) {
  b("titleText", titleText);
  b.Optional("subtitleText", subtitleText);
  b("ribbon", ribbon);
  b.Optional("ribbonText", ribbonText);
  b.Optional("holidayTitleDecoration", holidayTitleDecoration);
  b("priceText", priceText);
  b("stockText", stockText);
  b("stockTextContainer", stockTextContainer);
  b.Optional("timerContainer", timerContainer);
  b.Optional("bonusOffer", bonusOffer);
  b("timerVisuals", timerVisuals);
  b("purchaseButton", purchaseButton);
  b("purchaseIcon", purchaseIcon);
  b.Optional("calendarButton", calendarButton);
  b.Optional("collectButton", collectButton);
  b.Optional("collectNotification", collectNotification);
  b("backgroundsManager", backgroundsManager);
  b.Optional("backgroundContainer", backgroundContainer);
  b.Optional("animatedBackgroundContainer", animatedBackgroundContainer);
  b("allCells", allCells);
  b("SetupMask", setupMask);
}

void CommonOfferPanelView::OnEnabled() {
  // A hero who can be had only once may have been recruited meanwhile.
  if (viewModel) {
    const auto rewards = viewModel->GetOffer()->AllRewards();
    const bool hasUnique = std::ranges::any_of(rewards, [](const Ref<PlayerReward>& reward) {
      const Ref<Character> hero = reward->rewardType == RewardType::hero ? reward->GetCharacter() : nullptr;
      return hero && hero->IsUnique();
    });
    // Only the cells are filled again here. The event that InitLayout fires does not make the root
    // panel repeat its own layout, since the view model is still the same.
    if (hasUnique) InitLayout();
  }
  UntilDisabled().Add(purchaseButton->onClick, &CommonOfferPanelView::PurchasePressed);
  if (collectButton) {
    UntilDisabled().Add(collectButton->onClick, &CommonOfferPanelView::CollectPressed);
  }
  if (calendarButton) {
    UntilDisabled().Add(calendarButton->onClick, &CommonOfferPanelView::CalendarPressed);
  }
}

void CommonOfferPanelView::PurchasePressed() {
  if (viewModel) OnOfferClicked(viewModel->GetOffer());
}

void CommonOfferPanelView::CalendarPressed() {
  if (viewModel) OnCalenderPressed(viewModel->GetOffer()->RewardsPack());
}

// The button's own object goes along with the event so that a listener can place an alert at it.
// The handler is subscribed only when collectButton exists, hence no test of it here.
void CommonOfferPanelView::CollectPressed() {
  if (!viewModel) return;
  const Ref<Offer>& offer = viewModel->GetOffer();
  OnCollectPressed(offer->AnalyticsIdWithFallback(), offer->RewardsPack(), collectButton->Object());
}

void CommonOfferPanelView::ShowOffer(Ref<IOfferPanelViewModel> model) {
  if (!model || model == viewModel) return;
  // Stored before anything is drawn, because the backdrop helpers, InitLayout and the root panel's
  // handler all read the view model from this member and not from the argument.
  viewModel = std::move(model);
  const Offer& offer = *viewModel->GetOffer();
  titleText->SetText(viewModel->TitleText());
  if (subtitleText) {
    const std::string subtitle = viewModel->SubtitleText();
    // A daily offer keeps its subtitle object on even when the text is empty; for other offers an
    // empty subtitle hides it.
    subtitleText->Object().SetActive(!subtitle.empty() || offer.IsDailyOffer());
    subtitleText->SetText(subtitle);
  }
  if (ribbonText) {
    const std::string ribbonValue = viewModel->RibbonText();
    // The ribbon is switched only in a template that has a ribbon text; without one it stays as
    // the template left it.
    ribbon->SetActive(!ribbonValue.empty());
    ribbonText->SetText(ribbonValue);
  }
  if (holidayTitleDecoration) holidayTitleDecoration->SetActive(viewModel->IsHolidayTitleDecorationEnabled());
  ShowBackground();
  ShowAnimatedBackground();
  InitLayout();

  const bool bought = offer.DidPurchase();
  if (collectButton) collectButton->Object().SetActive(bought);
  purchaseButton->Object().SetActive(!bought);
  // Both containers are reset first, because the same view may have shown another offer: its stock
  // label may still be on, and CollectCountdown may have hidden its timer. The stock label comes
  // back below only for an unbought offer with limited stock.
  stockTextContainer->SetActive(false);
  if (timerContainer) timerContainer->SetActive(true);
  if (bought) {
    // The timer may outlast this view, so the callback holds it weakly and reports 0 once it is
    // gone. Using CollectCountdown as the refresh method also keeps the collect button in step
    // with the time left.
    timerVisuals->SetRefreshMethod([self = Weak(this)] { return self ? self->CollectCountdown() : 0; }, true);
  } else {
    SetButtonState(*purchaseButton, offer.Currency());
    purchaseIcon->Object().SetActive(offer.Currency() == PurchaseCurrency::Diamonds);
    if (offer.Currency() == PurchaseCurrency::Diamonds) SetSpriteState(*purchaseIcon, offer.Currency());
    priceText->SetText(viewModel->PriceText());
    // UNLIMITED is a marker and not an amount, so it must never reach the text. A stock of 3 is
    // formatted into the label and shows it.
    if (const int32_t stock = viewModel->AmountInStock(); stock != IOfferPanelViewModel::UNLIMITED) {
      stockText->SetText(Format(GameConsts::Shop::Offers::IN_STOCK, stock));
      stockTextContainer->SetActive(true);
    }
    const int64_t endTime = offer.EndTime();
    // The end time is captured by value, so this countdown depends on neither the view nor the
    // offer staying alive.
    timerVisuals->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); },
                                   false);
  }
  if (bonusOffer) {
    // Only money makes a first purchase, and an offer bought already is no longer one to make.
    bonusOffer->SetAllowBonuses(!bought && offer.Currency() == PurchaseCurrency::Fiat);
    if (IInAppPurchaseService* store = platformStore.TryGet()) bonusOffer->Init(*store);
  }
  if (calendarButton) calendarButton->Object().SetActive(offer.IsDailyOffer());
}

// Does more than count: each call also sets the button, the notification and the timer container.
// With 90 seconds left the button is not interactable, the notification is hidden and the timer
// shows; at 0 all three turn over. A missing pack counts as 0. The button and its notification
// change only when the template has both.
int64_t CommonOfferPanelView::CollectCountdown() {
  const Ref<PlayerRewardsPackData> pack = viewModel ? viewModel->GetOffer()->RewardsPack() : nullptr;
  const int64_t seconds = pack ? static_cast<int64_t>(LocalSecondsUntilTimestamp(pack->nextUnlock)) : 0;
  if (collectButton && collectNotification) {
    collectButton->SetInteractable(seconds == 0);
    collectNotification->SetActive(seconds == 0);
  }
  if (timerContainer) timerContainer->SetActive(seconds > 0);
  return seconds;
}

// Cuts the prefix if it is there and reads the rest as an enum name, so "Offer_BG_X" and "X" ask
// for the same scenery. A name that matches no scenery, like an empty one, gives `own`.
BattleScenery CommonOfferPanelView::SceneryFor(const std::string& background, BattleScenery own) {
  const std::string_view prefix = BACKGROUND_PREFIX;
  const std::string scenery = background.starts_with(prefix) ? background.substr(prefix.size()) : background;
  return ParseEnum<BattleScenery>(scenery).value_or(own);
}

// Shows either a named backdrop or the manager's scenery, and turns the other off. The named one
// wins, but only if the template has a container and the name is found.
void CommonOfferPanelView::ShowBackground() {
  const std::string name = viewModel->Background();
  if (!name.empty() && backgroundContainer && ShowBackgroundByName(name, *backgroundContainer)) {
    backgroundsManager->Object().SetActive(false);
    return;
  }
  // A failed lookup leaves the container untouched, so the backdrop of an earlier offer has to be
  // removed here. The manager is switched on again for the same reason: a named backdrop may have
  // switched it off.
  if (backgroundContainer) backgroundContainer->DestroyChildren();
  backgroundsManager->Object().SetActive(true);
  backgroundsManager->ShowBackground(SceneryFor(name, viewModel->GetOffer()->Data().backgroundType));
}

namespace {

Weak<SceneObject> ShowBackdrop(const OfferPanelBackground* background, SceneObject& container) {
  // Tested before the container is cleared, so an unknown name costs the container nothing.
  // Callers that want it empty in that case must clear it themselves, as both callers in this
  // class do.
  if (!background) return {};
  container.DestroyChildren();
  const Weak<SceneObject> shown =
      container.GetScene().Instantiate(background->prefabRef, Weak<SceneObject>(&container));
  shown->SetActive(true);
  if (background->shouldHideBottom) {
    if (const Weak<SceneObject> bottom = shown->Find("bottom")) bottom->SetActive(false);
  }
  return shown;
}

}  // namespace

Weak<SceneObject> CommonOfferPanelView::ShowBackgroundByName(const std::string& backgroundName,
                                                             SceneObject& container) const {
  // Without an injected set of backdrops, every name counts as unknown and the result is empty.
  return ShowBackdrop(backgrounds ? backgrounds->Find(backgroundName) : nullptr, container);
}

Weak<SceneObject> CommonOfferPanelView::ShowAnimatedBackgroundByName(const std::string& backgroundName,
                                                                     SceneObject& container) const {
  return ShowBackdrop(animatedBackgrounds ? animatedBackgrounds->Find(backgroundName) : nullptr, container);
}

void CommonOfferPanelView::ShowAnimatedBackground() {
  if (!animatedBackgroundContainer || !animatedBackgrounds) return;
  const std::string name = viewModel->AnimatedBackground();
  animatedBackgroundContainer->SetActive(!name.empty());
  // With no name, hiding the container is enough: earlier children stay in it unseen until a later
  // named backdrop replaces them.
  if (name.empty()) return;
  // A name that no moving backdrop has leaves the place empty.
  animatedBackgroundContainer->DestroyChildren();
  ShowAnimatedBackgroundByName(name, *animatedBackgroundContainer);
}

// Pairs cells and rewards by index. With five cells and three rewards, cells 0 to 2 are filled and
// 3 and 4 hidden. A null reward hides its cell and leaves a gap, which lets the view model choose
// positions; rewards beyond the last cell are not drawn.
void CommonOfferPanelView::InitLayout() {
  const auto& rewards = viewModel->RewardCells();
  for (size_t i = 0; i < allCells.size(); ++i) {
    const Ref<PlayerReward> reward = i < rewards.size() ? rewards[i] : nullptr;
    allCells[i]->Object().SetActive(static_cast<bool>(reward));
    if (!reward) continue;
    allCells[i]->Init(reward, setupMask, false);
    // Assigned rather than added, so filling the cells again leaves one handler per cell. It holds
    // the view weakly, as the cell may keep it longer than the view lives.
    allCells[i]->onRewardPressed = [self = Weak(this)](const Ref<PlayerReward>& pressed) {
      if (self) self->OnRewardCellPressed(pressed);
    };
  }
  // Must come last: the root panel's handler changes cells that are already filled, and may switch
  // on one that the loop has just hidden.
  OnApplyPanelSpecifics();
}

// A hero opens the character card with all of the offer's heroes to page through, and an artifact
// is passed on as an event. Other rewards do nothing when pressed.
void CommonOfferPanelView::OnRewardCellPressed(const Ref<PlayerReward>& reward) {
  if (!reward) {
    VortisanLogger::LogError("OnRewardCellPressed called, but reward is null.");
    return;
  }
  const Ref<Offer> offer = viewModel ? viewModel->GetOffer() : nullptr;
  if (reward->rewardType == RewardType::hero) {
    const std::vector<Ref<Character>> heroes = offer ? offer->Characters() : std::vector<Ref<Character>>{};
    if (!offer || heroes.empty()) {
      VortisanLogger::LogError(
          Format("HeroRewardCellPressed called, but something is null or missing ParentCanvas: {0}, "
                 "offer.characters: {1}, this.offer={2})",
                 false, heroes.empty(), !offer));
      return;
    }
    LoadCharacterCard(heroes, reward->GetCharacter());
  } else if (reward->IsItem() && reward->ItemType() == PurchaseableItemTypes::Artifact) {
    OnUpgradeArtifactPressed(reward->GetArtifactData());
  }
}

void CommonOfferPanelView::LoadCharacterCard(std::vector<Ref<Character>> charactersToLoad, Ref<Character> character) {
  ICharacterCardUIController* card = characterCardUIController.TryGet();
  // Opening the card is optional: with no card controller, or no hero to start on, the call does
  // nothing.
  if (!card || !character) return;
  card->Show({.charactersToLoad = std::move(charactersToLoad), .state = CardStates::Offer, .currCharacter = character});
}

void AbstractOfferPanel::Bind(Binder& b) {
  b("commonOfferPanelView", commonOfferPanelView);
  b.Optional("sortingLayerUpdaterRelay", sortingLayerUpdaterRelay);
}

void AbstractOfferPanel::InitBasics(Weak<ISortingLayerUpdater> sortingLayerUpdater) {
  if (sortingLayerUpdaterRelay) sortingLayerUpdaterRelay->SetValues(std::move(sortingLayerUpdater), 0);
}

// The pointer leads into data that the offer holds, so the caller does not own it and should not
// keep it past the offer. It is null while no view, view model or offer is there.
const OfferData* AbstractOfferPanel::ShownOffer() const {
  const Ref<IOfferPanelViewModel> shown = commonOfferPanelView ? commonOfferPanelView->ViewModel() : nullptr;
  return shown && shown->GetOffer() ? &shown->GetOffer()->Data() : nullptr;
}

void AbstractOfferPanel::OnCreated() {
  UntilDestroyed().Add(commonOfferPanelView->OnApplyPanelSpecifics, &AbstractOfferPanel::ApplyPanelSpecifics);
  // An offer may have been shown before this subscription existed, and its event was then missed.
  // Comparing the two view models catches up on it.
  if (viewModel != commonOfferPanelView->ViewModel()) ApplyPanelSpecifics();
}

// The order matters: UndoMyPanelSpecifics runs while `viewModel` is still the old one, then the
// member is replaced, then ApplyMyPanelSpecifics reads the new one. Going from A to B means undo
// with A, store B, apply with B. A repeated event for B stops at the first line.
void AbstractOfferPanel::ApplyPanelSpecifics() {
  if (viewModel == commonOfferPanelView->ViewModel()) return;
  if (viewModel) UndoMyPanelSpecifics();
  viewModel = commonOfferPanelView->ViewModel();
  if (viewModel) ApplyMyPanelSpecifics();
}

void OfferPanel::Bind(Binder& b) {
  AbstractOfferPanel::Bind(b);
  b("adjustMiddleCell", adjustMiddleCell);
}

void OfferPanel::ApplyMyPanelSpecifics() {
  const auto& cells = commonOfferPanelView->AllCells();
  const auto& rewards = viewModel->RewardCells();
  // Null entries are only empty places, so a lone reward in third place behind two nulls still
  // counts as one.
  const auto count = std::ranges::count_if(rewards, [](const Ref<PlayerReward>& reward) { return bool(reward); });
  // Cells count from 0, so the middle one is the third and the row needs at least three. One
  // reward gives scale 1.2 at height 0; any other count gives scale 1 at height 10. Both cases set
  // both values, so nothing is left over from the previous offer.
  if (adjustMiddleCell && cells.size() > MIDDLE_CELL) {
    SceneObject& middle = cells[MIDDLE_CELL]->Object();
    middle.SetScale(count == 1 ? SINGLE_REWARD_SCALE : 1.0f);
    middle.SetLocalPosition({0, count == 1 ? 0.0f : RAISED_MIDDLE});
  }
  // Takes over the last cell whatever InitLayout did with it, so a reward placed there gives way
  // to the indicator.
  if (viewModel->HasMoreIndicator() && !cells.empty()) {
    cells.back()->Object().SetActive(true);
    cells.back()->InitWithAndMore(commonOfferPanelView->SetupMask());
  }
}

void CharacterOfferPanel::Bind(Binder& b) {
  AbstractOfferPanel::Bind(b);
  b("figure", figure);
  b("figureStand", figureStand);
  b("figureScale", figureScale);
  b("FigurePressed", &CharacterOfferPanel::FigurePressed);
}

void CharacterOfferPanel::ApplyMyPanelSpecifics() { ShowFigure(); }

// The panels derived from this one inherit it, so their figure too is cleared before the next view
// model is applied.
void CharacterOfferPanel::UndoMyPanelSpecifics() {
  figure->Init("", 1);
  if (figureStand) figureStand->SetActive(false);
}

void CharacterOfferPanel::ShowFigure() {
  const Ref<Character> hero = viewModel->DisplayedCharacter();
  figureStand->SetActive(static_cast<bool>(hero));
  if (!hero) {
    // A panel of a hero for an offer that gives none: the offer was authored for another panel.
    VortisanLogger::LogReportedError("Unexpected, Character is null for offer " +
                                     viewModel->GetOffer()->UniqueIdWithFallback());
    return;
  }
  const OfferCharacterSettings* settings = viewModel->CharacterSettings();
  // The scale is a percentage: 80 draws the figure at 0.8. Missing settings, or a factor of zero
  // or less, fall back to the template's figureScale.
  const int32_t scale = settings && settings->scaleFactor > 0 ? settings->scaleFactor : figureScale;
  if (standPosition == Vector2{}) standPosition = figureStand->LocalPosition();
  const Vector2 offset =
      settings ? Vector2{static_cast<float>(settings->xOffset), static_cast<float>(settings->yOffset)} : Vector2{};
  figureStand->SetLocalPosition(standPosition + offset);
  figure->Init(hero->CharClass(), static_cast<float>(scale) / 100);
}

void CharacterOfferPanel::FigurePressed() {
  if (!viewModel) return;
  const Ref<Character> hero = viewModel->DisplayedCharacter();
  // The card gets this one hero alone, unlike a press on a reward cell, which passes all the
  // heroes of the offer.
  if (hero) commonOfferPanelView->LoadCharacterCard({hero}, hero);
}

void ArtifactsOfferPanel::Bind(Binder& b) {
  CharacterOfferPanel::Bind(b);
  b("itemIcon", itemIcon);
}

// Replaces the base version, so it has to call ShowFigure itself. Without an item the icon is
// hidden; an item with no sprite name leaves the icon's sprite as it was.
void ArtifactsOfferPanel::ApplyMyPanelSpecifics() {
  ShowFigure();
  const Ref<PlayerReward> item = viewModel->Item();
  itemIcon->Object().SetActive(static_cast<bool>(item));
  if (!item) return;
  const std::string sprite = RewardUtils::RewardToSprite(*item);
  if (!sprite.empty()) itemIcon->SetSprite(sprite);
}

void UpgradeHeroOfferPanel::Bind(Binder& b) {
  CharacterOfferPanel::Bind(b);
  b("speech", speech);
  b.Optional("speechBubble", speechBubble);
  b.Optional("speechTail", speechTail);
}

void UpgradeHeroOfferPanel::ApplyMyPanelSpecifics() {
  ShowFigure();
  speech->SetText(viewModel->Text());
  if (const Ref<Character> hero = viewModel->DisplayedCharacter()) {
    const Color color = GameColors::CommonColorPalette::ColorForRarity(hero->Rarity());
    // Either part may be missing from the template, so each is tested. Without a hero there is no
    // rarity to go by and the colours stay as they are.
    for (const Weak<Image>& part : {speechBubble, speechTail}) {
      if (part) part->SetColor(color);
    }
  }
  // The hero's name and rarity are on the panel already.
  for (const Weak<OfferCharacter>& cell : commonOfferPanelView->AllCells()) cell->HideRarityAndTitle();
}

// OnOfferClicked is left out on purpose of this mix-in: a screen that sells must subscribe to it
// itself, as OfferScreenView does.
void OfferPanelListener::Listen(CommonOfferPanelView& panel, const Lifetime& until) {
  panel.OnCalenderPressed.AddFor(until, this, &OfferPanelListener::CalendarPressed);
  panel.OnCollectPressed.AddFor(until, this, &OfferPanelListener::CollectPressed);
}

void OfferPanelListener::CalendarPressed(const Ref<PlayerRewardsPackData>& pack) {
  if (purchaseCalendar) purchaseCalendar->Load(pack);
}

void OfferPanelListener::CollectPressed(const std::string& name, const Ref<PlayerRewardsPackData>& pack,
                                        SceneObject& button) {
  // The collector decides, whatever state the button was in. Only a collected day calls the
  // DailyPackCollected hook; a day not yet due raises an alert at the pressed button, and an
  // exhausted pack passes silently.
  switch (dailyPackCollector->Collect(name, pack)) {
    case DailyPackCollect::Collected:
      DailyPackCollected();
      break;
    case DailyPackCollect::NotReady:
      QuickAlertDialog::LoadQuickAlert(DailyPackCollector::NOT_READY_TEXT, Color::WHITE, Weak<SceneObject>(&button));
      break;
    case DailyPackCollect::NothingLeft:
      break;
  }
}

// Only makes and places the panel; the caller still has to subscribe to its events and call
// ShowOffer. The first preset with the type is used, and callers must test the result, which is
// empty on failure.
Weak<AbstractOfferPanel> OfferPanelPrefabFactory::Create(const std::string& type, SceneObject& parent,
                                                         bool shouldStretch,
                                                         Weak<ISortingLayerUpdater> sortingLayerUpdater) {
  const auto& presets = config->offerPanelPresets;
  const auto chosen = std::ranges::find(presets, type, &OfferPanelPreset::type);
  if (chosen == presets.end()) {
    VortisanLogger::LogReportedError("Unexpected, " + type +
                                     " was not found in OfferPanelPrefabFactoryConfig, make sure you add it.");
    return {};
  }
  const Weak<SceneObject> made = parent.GetScene().Instantiate(chosen->templateKey, Weak<SceneObject>(&parent));
  const Weak<AbstractOfferPanel> panel = made ? made->Get<AbstractOfferPanel>() : nullptr;
  if (!panel) {
    // A template whose root has no AbstractOfferPanel is already a child of `parent` by now, so it
    // is destroyed rather than left there as a stray.
    if (made) made->Destroy();
    return {};
  }
  panel->InitBasics(std::move(sortingLayerUpdater));
  made->SetScale(1);
  if (shouldStretch) {
    // Anchors in opposite corners with zero position and zero size delta give the panel exactly
    // its parent's size, and it follows when the parent is resized.
    made->SetAnchors({0, 0}, {1, 1});
    made->SetAnchoredPosition({0, 0});
    made->SetSizeDelta({0, 0});
  }
  made->SetPivot({0.5f, 0.5f});
  // Switched on last, when the sorting relay and the placement are already set.
  made->SetActive(true);
  return panel;
}

}  // namespace velmora
