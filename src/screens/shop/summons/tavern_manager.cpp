/*
 * Runs the screen of one summon: it fills the line-up, prices the two summon buttons, takes
 * payment and plays the reveals. A press checks the army cap first, then reaches Summon at once,
 * through an advert or through a diamonds dialog, or sends the player to get more currency. Summon
 * has the view model grant the draws and queues them in pendingReveals; RevealNext shows the front
 * one, and OnRevealDismissed removes it and starts the next. tavernHeroes backs the rows by index,
 * so it has to be set before the list asks for its items.
 */
#include "screens/shop/summons/tavern_manager.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "game/data/consts/item_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/shop/summons/summon_animation_manager.h"
#include "screens/shop/summons/summon_list.h"
#include "screens/shop/summons/summon_stats_dialog.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon;

// Who offers a summon for diamonds.
constexpr int32_t DIAMONDS_SPEAKER = 201;
constexpr char DIAMONDS_USAGE[] = "summon";
constexpr char DIAMOND_SPRITE[] = "icons/currencies/diamond";
constexpr char WATCH_AD_SPRITE[] = "ui/glyphs/video";
constexpr Color UNAVAILABLE_COLOR{1, 0, 0, 1};
// Compared with the change of the normalized scroll position between two updates. A change of
// exactly this size still counts as standing, so tiny drifts do not set the heroes walking.
constexpr float WALK_THRESHOLD = 0.0001f;
constexpr float INTRO_START = -0.1f;

}  // namespace

// A line-up item.

void TavernItem::Bind(Binder& b) {
  b("avatar", avatar);
  b("stand", stand);
  b("nameText", nameText);
  b("rarityText", rarityText);
  b("orbImage", orbImage);
  b("fragmentProgress", fragmentProgress);
  b("featuredShowObjects", featuredShowObjects);
  b("featuredHideObjects", featuredHideObjects);
  b("featuredNameText", featuredNameText);
  b("featuredTimer", featuredTimer);
  b("guaranteeSlider", guaranteeSlider);
  b("guaranteeContainer", guaranteeContainer);
  b("guaranteeText", guaranteeText);
  b("mercyInfoButton", mercyInfoButton);
  b("itemButton", itemButton);
  b("itemClicked", &TavernItem::itemClicked);
}

// Can be called again on the same item with another hero, so it overwrites all that the previous
// one left. A null hero hides the item's children and disables its button, and nothing below the
// early return runs.
void TavernItem::LoadCharacter(Ref<Character> shown, Ref<SummonInstanceData> summonShown) {
  hero = std::move(shown);
  summon = std::move(summonShown);
  for (const auto& child : Object().Children()) child->SetActive(static_cast<bool>(hero));
  itemButton->SetInteractable(static_cast<bool>(hero));
  if (!hero) return;
  avatar->LoadAvatar(hero, {.avatarScale = 1.5f, .showHero = true, .cardState = CardStates::ViewAndManage});
  // Taps reach the item, not the avatar.
  avatar->allowPressing = false;
  // Ending the earlier subscription first keeps one listener per item. Without it, an item loaded
  // three times would raise onMercyInfoClicked three times for one tap.
  heardOfMercyButton.End();
  heardOfMercyButton.Add(mercyInfoButton->onClick, [this] { onMercyInfoClicked(); });
  Refresh();
}

// Redraws from the stored hero and summon without reloading the avatar, so it can run after each
// reveal and when the featured countdown ends. It does nothing on an item without a hero.
void TavernItem::Refresh() {
  if (!hero) return;
  const CharacterBaseData& data = hero->BaseData();
  const bool isFractioned = data.FractionCost() > 0;
  // The bar is hidden explicitly for heroes without a fraction cost, because the item may have
  // shown a fractioned hero before.
  fragmentProgress->Object().SetActive(isFractioned);
  if (isFractioned) {
    fragmentProgress->Init(localPlayerProvider->LocalPlayer(), data.id);
  }
  orbImage->SetSprite(PrefabeStoreManager::Instance().headSprites.EmptyOrbsMap[data.charValue]);
  rarityText->SetText(DisplayName(data.charValue));
  // The special colour needs both a seasonal hero and a summon to read it from; otherwise the
  // default is set, which also clears a colour left by an earlier hero.
  const Color nameColor = data.faction == CharacterFaction::Seasonal && summon
                              ? summon->config->tavernData.specialCharacterNameColor
                              : GameConsts::TavernScreen::DefaultNameColor;
  nameText->SetText(data.displayName);
  nameText->SetColor(nameColor);

  const Ref<FeaturedHeroEventData>& event = summon ? summon->featuredHeroEventData : nullptr;
  // All three must hold: an event exists, it is still running, and it selected this very hero.
  // Since an event can only come from a summon, the code after the early return may use the summon
  // without testing it again.
  const bool isFeatured = event && event->IsActive() && event->selectedHeroId == data.id;
  for (const auto& object : featuredShowObjects) object->SetActive(isFeatured);
  for (const auto& object : featuredHideObjects) object->SetActive(!isFeatured);
  if (!isFeatured) {
    // Removes a countdown started while the item was featured; it would otherwise go on reading
    // the old event and call Refresh at its end.
    featuredTimer->SetRefreshMethod(nullptr, false);
    return;
  }
  featuredNameText->SetText(data.displayName);
  // Zero means there is no guarantee to count towards for this rarity, and the container is
  // hidden. With a guarantee every 50 summons and 37 made since the last featured hero, the slider
  // runs from 0 to 50, stands at 37, and the text reads "37/50".
  const int32_t every = summon->config->SafeGuaranteeFeaturedHeroEveryPerRarity(data.charValue);
  guaranteeContainer->SetActive(every != 0);
  guaranteeSlider->SetRange(0, static_cast<float>(every));
  // Set without notifying, since this is a display update and not a drag by the player.
  guaranteeSlider->SetValueWithoutNotify(static_cast<float>(summon->summonsSinceLastFeaturedHero));
  guaranteeText->SetText(Format("{0}/{1}", summon->summonsSinceLastFeaturedHero, every));
  // The callback holds its own reference to the event, so the countdown keeps reading the event it
  // was started for even if the summon gets another. At the end Refresh tests the event again and,
  // once it is no longer active, puts the item back to its plain look.
  const Ref<FeaturedHeroEventData> watched = event;
  featuredTimer->SetRefreshMethod([watched] { return std::max<int64_t>(0, watched->TimeUntilExpires()); }, true,
                                  [this] { Refresh(); });
}

void TavernItem::itemClicked() {
  if (hero) onItemClicked(hero, false);
}

void TavernItem::SetRaised(bool raised) {
  // Offsets the stand by half the height either way, so neighbours differ by the full
  // RAISED_ROW_HEIGHT: with 140, a raised item sits at 70 and a lowered one at -70.
  stand->SetLocalPosition({0, raised ? TavernManager::RAISED_ROW_HEIGHT / 2 : -TavernManager::RAISED_ROW_HEIGHT / 2});
}

// The screen.

void TavernManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("lineUp", lineUp);
  b("singleSummonButton", singleSummonButton);
  b("multiSummonButton", multiSummonButton);
  b("tokensCounter", tokensCounter);
  b("topPanelController", topPanelController);
  b("limitTimer", limitTimer);
  b("limitTimerImage", limitTimerImage);
  b("titleText", titleText);
  b("descriptionText", descriptionText);
  b("disclaimerText", disclaimerText);
  b("sceneryBackground", sceneryBackground);
  // Screens of their own, beside the summon screen in its scene.
  b.Optional("statsDialog", statsDialog);
  // Being optional, this and the stats dialog can be null, so each use tests them first.
  b.Optional("summonAnimation", summonAnimation);
  b("SingleSummonPressed", &TavernManager::SingleSummonPressed);
  b("MultiSummonPressed", &TavernManager::MultiSummonPressed);
  b("StatsPressed", &TavernManager::StatsPressed);
  b("RefreshFractionalHeroes", &TavernManager::RefreshFractionalHeroes);
}

void TavernManager::OnCreated() {
  ModalPopup::OnCreated();
  lineUp->SetItemSize(ITEM_WIDTH);
}

void TavernManager::OnEnabled() {
  // Shown without a summon of its own, it shows the player's first.
  if (!viewModel->HasSummon() && !summonManager->SummonsData().empty())
    viewModel->SetSummon(summonManager->SummonsData().front());
  // The summon is chosen before the base class is enabled, so whatever runs from there already
  // finds one. If the player has no summons, the screen stays unfilled and the next line returns.
  ModalPopup::OnEnabled();
  if (!viewModel->HasSummon()) return;
  RebuildLineUp();
  const SummonConfigData& config = viewModel->Config();
  titleText->SetText(config.displayName);
  descriptionText->SetText(config.descriptionText);
  disclaimerText->SetText(config.disclaimerText);
  disclaimerText->Object().SetActive(!config.disclaimerText.empty());
  sceneryBackground->ShowBackground(config.backgroundsScenery, PropTypes::Empty, true, 0, false);
  topPanelController->SetState(std::vector{currencyHelper->ConvertToTopPanelCurrency(viewModel->Cost().currency)},
                               std::vector{TopPanelCurrency::Diamond}, false);
  // Bound to the enabled period, so opening the screen again does not stack listeners. A performed
  // summon rebuilds the line-up as well, while an inventory change only touches prices, counters
  // and the limit timer.
  UntilDisabled().Add(summonManager->onSummonPerformed, [this] { FullReloadScreen(); });
  if (const Ref<Player> player = LocalPlayer()) {
    UntilDisabled().Add(player->onPlayerInventoryChanged, [this] { ReloadScreenData(); });
  }
  if (summonAnimation) {
    // Heard once from the first enabling, also while the screen is disabled.
    UntilDestroyed().Add(summonAnimation->OnDismissed, &TavernManager::OnRevealDismissed);
  }
  (void)StartRoutine(PlayIntro());
}

void TavernManager::OnDisabled() {
  // The countdown would otherwise keep running and call ReloadScreenData on a disabled screen.
  limitTimer->SetRefreshMethod(nullptr, false);
  ModalPopup::OnDisabled();
}

void TavernManager::BackgroundTapped() {
  // The base class decides whether a tap closes the popup. Comparing the state before and after
  // opens the summons list only when this tap did close it.
  const bool wasActive = Object().IsActive();
  ModalPopup::BackgroundTapped();
  if (wasActive && !Object().IsActive()) {
    if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowSummonsList(false);
  }
}

void TavernManager::FullReloadScreen() {
  RebuildLineUp();
  ReloadScreenData();
}

void TavernManager::ReloadScreenData() {
  if (!viewModel->HasSummon()) return;
  RefreshButtons();
  RefreshLimitTimer();
}

// Gives an empty sprite when the currency has no matching item or the item has no sprite address,
// so no empty address is passed to SpriteAt.
SpriteRef TavernManager::CurrencySprite() const {
  const auto item =
      GameConsts::Items::GetConsumableItemByIdAndType(viewModel->CurrencyItemId(), PurchaseableItemTypes::Collectible);
  const std::string address = item ? RewardUtils::ItemToSprite(*item) : std::string();
  return address.empty() ? SpriteRef{} : SpriteAt(address);
}

// Shows what a press would do now, so its choices must match those of SingleSummonPressed and
// MultiSummonPressed. When the summon is not open, the buttons and the counter are hidden and
// nothing else is updated.
void TavernManager::RefreshButtons() {
  const SummonConfigData& config = viewModel->Config();
  const bool open = viewModel->IsOpen();
  multiSummonButton->SetActive(open);
  singleSummonButton->SetActive(open);
  tokensCounter->SetActive(open);
  if (!open) return;

  multiSummonButton->SetTopText(Format("{0} x{1}", NAME, config.amountOfMultiSummon));
  // With diamonds disabled the price stays in the summon's own currency even if the player is
  // short of it; the press then leads to the screen for getting more. Diamonds are shown only when
  // the currency falls short and diamonds are allowed.
  if (viewModel->HasEnoughCurrencyForMultipleSummon() || config.isSummonWithDiamondsDisabled) {
    multiSummonButton->SetLeftText(Format("{0:n0}", viewModel->CurrencyCostAmountForMultipleSummon()));
    multiSummonButton->SetIcon(CurrencySprite());
  } else {
    multiSummonButton->SetLeftText(Format("{0:n0}", viewModel->DiamondCostForMultipleSummon()));
    multiSummonButton->SetIcon(SpriteAt(DIAMOND_SPRITE));
  }

  singleSummonButton->SetTopText(NAME);
  switch (viewModel->GetButtonState()) {
    case ButtonState::Free:
      singleSummonButton->ClearIcon();
      singleSummonButton->SetLeftText(SUMMON_BUTTON_FREE_TEXT);
      break;
    case ButtonState::Brew:
    // Both states show the same price; they differ only in what the press does, paying or offering
    // more currency.
    case ButtonState::GetMore:
      singleSummonButton->SetIcon(CurrencySprite());
      singleSummonButton->SetLeftText(Format("{0:n0}", viewModel->Cost().amount));
      break;
    case ButtonState::WatchAd:
      singleSummonButton->SetIcon(SpriteAt(WATCH_AD_SPRITE));
      singleSummonButton->SetLeftText(SUMMON_BUTTON_WATCH_TEXT);
      break;
    case ButtonState::Diamond:
      singleSummonButton->SetIcon(SpriteAt(DIAMOND_SPRITE));
      singleSummonButton->SetLeftText(Format("{0:n0}", viewModel->DiamondCostForSingleSummon()));
      break;
  }
  tokensCounter->Setup(viewModel->CurrentCurrencyAmount(), viewModel->Cost().amount, viewModel->CurrencyItemId());
}

// The timer appears only for a summon that has a limit with time left. When it runs out,
// ReloadScreenData comes back here, hides the image and drops the callback, and also updates the
// buttons.
void TavernManager::RefreshLimitTimer() {
  const SummonConfigData& config = viewModel->Config();
  const bool shown = config.HasTimeLimit() && viewModel->Summon()->TimeUntilLimitExpires() > 0;
  limitTimerImage->SetActive(shown);
  if (!shown) {
    limitTimer->SetRefreshMethod(nullptr, false);
    return;
  }
  limitTimerImage->SetColor(config.outlineShadowAndTimerTint);
  // Captured by reference count instead of being read through the view model, so a countdown stays
  // with its summon if the screen is given another one.
  const Ref<SummonInstanceData> summon = viewModel->Summon();
  limitTimer->SetRefreshMethod([summon] { return std::max<int64_t>(0, summon->TimeUntilLimitExpires()); }, true,
                               [this] { ReloadScreenData(); }, std::string(TIMER_ENDS) + " {time}");
}

// The line-up.

void TavernManager::RebuildLineUp() {
  std::vector<Ref<Character>> heroes;
  {
    // The viewing context covers only the creation of the heroes; the braces end it before the
    // rows are built.
    const ViewingContextScope context(viewingContexts.TryGet(),
                                      PlayerViewingContextSource::TavernManagerCreateHeroesDisplay);
    heroes = viewModel->LineUp();
  }
  // An empty result leaves the previous heroes and rows in place, so tavernHeroes and the list
  // still agree.
  if (heroes.empty()) return;
  // Must come before Show, whose callback looks heroes up here by row index.
  tavernHeroes = std::move(heroes);
  lineUp->Show<SceneObject>(static_cast<int>(tavernHeroes.size()), [this](SceneObject& row, int index) {
    const Weak<TavernItem> item = row.GetInChildren<TavernItem>();
    if (!item) {
      VortisanLogger::LogReportedError("Couldn't find tavern item component on " + row.Name());
      return;
    }
    FillItem(*item, index);
  });
  // Starts the movement measurement from the present position; otherwise the next Update could
  // take the rebuild for a scroll and make the heroes walk.
  lastScrollPosition = lineUp->NormalizedPosition().x;
  isWalking = false;
}

void TavernManager::FillItem(TavernItem& item, int32_t index) {
  // The index is checked by at(), so a row beyond the line-up throws instead of reading past the
  // end.
  item.LoadCharacter(tavernHeroes.at(static_cast<size_t>(index)), viewModel->Summon());
  // The line-up's items are the screen's own: each is heard once, whatever hero it shows.
  UntilDestroyed().Add(item.onItemClicked, &TavernManager::ItemClicked);
  UntilDestroyed().Add(item.onMercyInfoClicked, &TavernManager::MercyInfoClicked);
  // Odd rows are raised and even ones lowered, which gives the zig-zag: rows 0, 1, 2 are low,
  // high, low.
  item.SetRaised(index % 2 == 1);
}

void TavernManager::RefreshFractionalHeroes() {
  for (const auto& row : lineUp->VisibleItems()) {
    if (const Weak<TavernItem> item = row->GetInChildren<TavernItem>()) item->Refresh();
  }
}

void TavernManager::OpenHeroCard(const Ref<Character>& hero) {
  // The card receives the whole line-up, with the tapped hero as the current one.
  characterCard->Show({.charactersToLoad = tavernHeroes,
                       .state = CardStates::TavernPreview,
                       .currCharacter = hero,
                       .shouldShowRankupDialog = false});
  analytics->ReportItemClicked(hero->CharClass());
}

// Makes the visible heroes walk while the list scrolls, by comparing its position with that of the
// previous update. The rows are visited while it moves and once more when it stops, to end the
// walk.
void TavernManager::Update() {
  if (tavernHeroes.empty() || !lineUp) return;
  const float position = lineUp->NormalizedPosition().x;
  const float moved = position - lastScrollPosition;
  const bool walking = std::abs(moved) > WALK_THRESHOLD;
  if (walking != isWalking || walking) {
    for (const auto& row : lineUp->VisibleItems()) {
      const Weak<TavernItem> item = row->GetInChildren<TavernItem>();
      if (!item) continue;
      const Weak<HeroAnimations> figure = item->Avatar()->Animations();
      if (!figure) continue;
      // The animation is switched only when walking starts or stops, while the direction below is
      // set on every moving update.
      if (walking != isWalking) figure->WalkingAnimation(walking);
      if (walking) {
        if (const Weak<SceneObject> model = item->Avatar()->Hero()) {
          // A falling position turns the heroes right and a rising one left: from 0.25 to 0.20,
          // moved is -0.05 and they look right. During the intro they never turn right, whichever
          // way the list moves.
          if (const auto look = model->Get<LookAtDirections>()) look->SetShouldLookRight(moved < 0 && !introPlaying);
        }
      }
    }
    isWalking = walking;
  }
  lastScrollPosition = position;
}

// Places the list slightly below zero, at -0.1, and marks the following second as the intro, which
// Update reads to fix the heroes' direction.
Task<> TavernManager::PlayIntro() {
  introPlaying = true;
  lineUp->SetActive(true);
  lineUp->SetHorizontalPosition(INTRO_START);
  co_await WaitSeconds(1);
  introPlaying = false;
}

// Summons.

void TavernManager::SingleSummonPressed() {
  const auto screens = MapScreensManager::NullableInstance();
  // Checked before any payment, so a player without room for heroes loses neither currency nor a
  // free summon.
  if (!viewModel->ShouldAllowSummon()) {
    if (screens) screens->ShowGetMoreArmyCapScreen(false);
    return;
  }
  switch (viewModel->GetButtonState()) {
    case ButtonState::Free:
      // The draw happens only if the free summon was really used up, as the view model reports.
      if (viewModel->UseFreeSummon()) Summon(1, SummonPayment::Free);
      break;
    case ButtonState::Brew:
      viewModel->PayWithBrew(viewModel->Cost().amount);
      Summon(1, SummonPayment::Brew);
      break;
    case ButtonState::WatchAd: {
      // An advert can outlast the screen, so its callback holds a weak handle and also requires
      // the screen to be active before acting on the result.
      const Weak<TavernManager> self = this;
      (void)ads->ShowRewardedVideo(IAdsManager::PLACEMENT_FREE_SUMMON, [self](AdsResult result) {
        if (!self || !self->Object().IsActive()) {
          VortisanLogger::LogError("Could not reward player after watching an ad");
          return;
        }
        self->AdResult(result);
      });
      break;
    }
    case ButtonState::GetMore:
      if (screens) screens->ShowGetMoreSummonTokens(viewModel->Cost().currency);
      break;
    case ButtonState::Diamond:
      ProposeDiamonds(viewModel->DiamondCostForSingleSummon(), 1);
      break;
  }
}

void TavernManager::MultiSummonPressed() {
  const auto screens = MapScreensManager::NullableInstance();
  if (!viewModel->ShouldAllowSummon()) {
    if (screens) screens->ShowGetMoreArmyCapScreen(false);
    return;
  }
  const int32_t draws = viewModel->Config().amountOfMultiSummon;
  // Too little currency leads either to the screen for getting more or to the diamonds offer,
  // depending on the summon. Past this block the full price is known to be covered, so it is paid
  // once for all draws.
  if (!viewModel->HasEnoughCurrencyForMultipleSummon()) {
    if (viewModel->Config().isSummonWithDiamondsDisabled) {
      if (screens) screens->ShowGetMoreSummonTokens(viewModel->Cost().currency);
      return;
    }
    return ProposeDiamonds(viewModel->DiamondCostForMultipleSummon(), draws);
  }
  viewModel->PayWithBrew(viewModel->CurrencyCostAmountForMultipleSummon());
  Summon(draws, SummonPayment::Brew);
}

void TavernManager::ProposeDiamonds(int32_t cost, int32_t draws) {
  alertDialog = CharacterAlertDialog::LoadDiamondsSpendDialog(cost, DIAMONDS_SPEAKER, PROPOSE_SUMMON_WITH_DIAMONDS,
                                                              DIAMONDS_USAGE);
  // No dialog means no offer: nothing has been charged or drawn yet.
  if (!alertDialog) return;
  SetAlertDialog(alertDialog);
  // The cost and the number of draws are copied, so the player gets what was offered even if
  // prices change while the dialog is open.
  alertDialog->onAccept.Add(this, [this, cost, draws] {
    if (alertDialog) alertDialog->CloseIfShowing();
    alertDialog.Reset();
    // Read before Summon, so the report describes the featured hero as it was when the offer was
    // accepted.
    const FeaturedAnalytics featured = viewModel->Featured();
    analytics->ReportSummonedWithDiamonds(viewModel->Config().displayName, draws, cost, featured.heroName,
                                          featured.type);
    Summon(draws, SummonPayment::Diamonds);
  });
  alertDialog->onDismissed.Add(this, [this] { alertDialog.Reset(); });
}

// Only a completed advert draws. A failed one shows an alert at the single button and refreshes
// the buttons; a stopped one changes nothing.
void TavernManager::AdResult(AdsResult result) {
  switch (result) {
    case AdsResult::FailedToShow:
      QuickAlertDialog::LoadQuickAlert(SUMMON_BUTTON_WATCH_ERROR, UNAVAILABLE_COLOR,
                                       Weak<SceneObject>(&singleSummonButton->Object()));
      RefreshButtons();
      break;
    case AdsResult::RewardPlayer:
      Summon(1, SummonPayment::Ad, RewardedAdSummons::Ad);
      break;
    case AdsResult::VideoStopped:
      break;
  }
}

void TavernManager::Summon(int32_t count, SummonPayment payment, RewardedAdSummons rewardedAd) {
  std::vector<SummonDraw> draws = viewModel->PerformSummons(count, payment, rewardedAd);
  // A summon started while earlier reveals wait shows after them; all are granted already.
  const bool idle = pendingReveals.empty();
  for (SummonDraw& draw : draws) pendingReveals.push_back(std::move(draw));
  if (idle) RevealNext();
}

void TavernManager::RevealNext() {
  // Without an animation nothing would ever be dismissed, so the queue is emptied here; the
  // rewards are granted already and only their display is skipped.
  if (!summonAnimation) pendingReveals.clear();
  if (pendingReveals.empty()) return;
  // The draw stays at the front while it is shown and is removed on dismissal, which is why
  // PendingReveals still counts it.
  const SummonDraw& draw = pendingReveals.front();
  summonAnimation->PrepareSummonAnimation(viewModel->Config(), draw.reward, draw.summonNumber, draw.isNewHero);
  // Consecutive reveals reuse the animation screen, so it is shown only if it is not in the stack
  // already.
  if (!summonAnimation->IsDisplayedInStack()) summonAnimation->Show();
}

void TavernManager::OnRevealDismissed(const Ref<PlayerReward>& /*reward*/, int32_t /*summonNumber*/) {
  // The guard covers a dismissal that arrives with nothing queued, since popping an empty deque is
  // undefined.
  if (!pendingReveals.empty()) pendingReveals.pop_front();
  RefreshButtons();
  RefreshFractionalHeroes();
  if (pendingReveals.empty()) return;
  // The next draw's reveal starts once this frame has ended.
  const Weak<TavernManager> self = this;
  (void)StartRoutine([](Weak<TavernManager> screen) -> Task<> {
    // The screen is passed as a parameter because the coroutine's frame keeps a copy of it. A
    // capture would live in the temporary lambda, which is gone by the time the routine resumes.
    co_await NextFrame();
    if (screen) screen->RevealNext();
  }(self));
}

void TavernManager::ShowStats(bool shouldShowChance) {
  const Ref<SummonInstanceData>& summon = viewModel->Summon();
  // Both view models are built together and kept until another summon is shown, so switching
  // between chances and mercy does not gather the probabilities again. The view model must have a
  // summon here, as it is dereferenced.
  if (!chancesViewModel || !mercyViewModel || statsSummon != summon) {
    chancesViewModel = MakeRef<SummonStatsDialogViewModel>(summonManager->GetAllRewardProbabilities(*summon), *summon);
    mercyViewModel = MakeRef<SummonStatsMercyDialogViewModel>(*summon);
    statsSummon = summon;
  }
  if (statsDialog) statsDialog->LoadDialog(chancesViewModel, mercyViewModel, shouldShowChance);
}

}  // namespace velmora
