/*
 * Draws the season overview: a tabbed popup with a timer, the boosted heroes, the challenges and
 * the season's colours and pictures. SeasonOverviewController opens the popup with a tab as
 * payload, and the screen selects that tab when it starts or when the payload changes on display.
 * The heroes tab fills its slots from the heroes view model and reports how many heroes can be
 * recruited, which the screen turns into a notification mark. View models and component names must
 * be registered through the install functions at the end before the views can be used.
 */
#include "screens/season_overview/view/season_overview_screen.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/time/timestamps.h"
#include "engine/controls/toggle.h"
#include "engine/templates/component_registry.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/ui/avatars/hero_holder.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/effects/widget_effects.h"
#include "screens/ui/sliders/character_fractioned_progress.h"
#include "screens/ui/stack/screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/summons/summon_list_item_view.h"
#include "screens/ui/summons/summon_list_item_view_model.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- A boosted hero's slot ----

void BoostedHeroHolder::Bind(Binder& b) {
  b("summonButton", summonButton);
  b("heroHolder", heroHolder);
  b("scale", scale);
  b("ownedMark", ownedMark);
  b("showName", showName);
  b("showStage", showStage);
  b("fractionedProgressView", fractionedProgressView);
  b("SummonPressed", &BoostedHeroHolder::SummonPressed);
}

bool BoostedHeroHolder::IsFractionedHero() const { return hero && hero->BaseData().FractionCost() > 0; }

// The answer comes from the state of the progress view, so it holds for the shown hero only after
// Init has set that view up.
bool BoostedHeroHolder::IsFractionalAndCanBeRecruited() const {
  return IsFractionedHero() && fractionedProgressView &&
         fractionedProgressView->CurrentViewState() == FractionedViewState::Recruit;
}

void BoostedHeroHolder::Init(const BoostedHero& shown, ICharacterCardUIController& /*characterCard*/) {
  // Slots are initialised again on each refresh. Ending the old subscription first keeps one
  // recruit from being reported more than once.
  heardOfRecruit.End();
  hero = shown.first;
  const bool owned = shown.second;
  heroHolder->Init(hero, scale,
                   {.showStage = showStage,
                    .showPower = false,
                    .showName = showName,
                    .showGhost = false,
                    .showStars = false,
                    .showXp = false,
                    .isClickable = true,
                    .shouldShowClassWithLevel = false},
                   CardStates::TavernPreview);
  // One of three things is shown beside the hero. A hero with a fraction cost above 0 gets the
  // progress view, owned or not; any other hero gets the owned mark when owned and the summon
  // button when not.
  const bool fractioned = IsFractionedHero();
  ownedMark->SetActive(owned && !fractioned);
  summonButton->Object().SetActive(!owned && !fractioned);
  fractionedProgressView->Object().SetActive(fractioned);
  if (fractioned) {
    // The progress view is set up before its recruit event is heard, and only for fractioned
    // heroes, so other slots never report a recruit.
    fractionedProgressView->InitWithCharacter(
        hero, MakeRef<CharacterFractionedProgressViewModel>(*localPlayerProvider, *analytics, *alerts));
    heardOfRecruit.Add(fractionedProgressView->OnHeroRecruited, &BoostedHeroHolder::Recruited);
  }
}

// ---- The boosted heroes tab ----

void SeasonalBoostedHeroesView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("boostedHeroHolders", boostedHeroHolders);
  b("summonListItemView", summonListItemView);
  b("descriptionText", descriptionText);
}

void SeasonalBoostedHeroesView::OnEnabled() {
  ModalPopup::OnEnabled();
  // The heroes view model calls the handler inside this call, so the slots are already filled when
  // it returns. Later calls come from season updates.
  heroesViewModel->HandleOnEnable(*this, [this](const std::vector<BoostedHero>& heroes) { Refresh(heroes); });
  summonViewModel->HandleOnEnable([this](const Ref<SummonListItemViewModel>& item) { BindSummon(item); });
}

void SeasonalBoostedHeroesView::OnDisabled() {
  heroesViewModel->HandleOnDisable(*this);
  summonViewModel->HandleOnDisable();
  ModalPopup::OnDisabled();
}

void SeasonalBoostedHeroesView::OnScreenStart() {
  ModalPopup::OnScreenStart();
  // The signal goes out once the base class has started the popup, and its counterpart is sent
  // before the base class stops it. Listeners thus get true and false in pairs around the time on
  // display.
  signalBus->Fire(SeasonalHeroesViewVisibilityChangedSignal{.isVisible = true});
}

void SeasonalBoostedHeroesView::OnScreenStop() {
  signalBus->Fire(SeasonalHeroesViewVisibilityChangedSignal{.isVisible = false});
  ModalPopup::OnScreenStop();
}

void SeasonalBoostedHeroesView::BindSummon(const Ref<SummonListItemViewModel>& item) {
  // An empty item hides the summon entry, and Init is then skipped because there is nothing to
  // show.
  summonListItemView->Object().SetActive(static_cast<bool>(item));
  if (item) summonListItemView->Init(item);
}

void SeasonalBoostedHeroesView::Refresh(const std::vector<BoostedHero>& heroes) {
  // The count is built anew from the slots below. Starting from the old value would count the same
  // heroes twice after a season update.
  recruitableFractionedHeroesCount = 0;
  // All slot subscriptions end before they are added again. Left in place, each refresh would add
  // another, and one recruit would lower the count several times.
  heardOfHolders.End();
  descriptionText->SetText(heroesViewModel->DescriptionText());
  for (size_t i = 0; i < boostedHeroHolders.size(); ++i) {
    BoostedHeroHolder& holder = *boostedHeroHolders[i];
    // Slots without a hero are hidden: with five slots and three heroes, slots 3 and 4 go dark.
    // Heroes beyond the last slot are not shown.
    holder.Object().SetActive(i < heroes.size());
    if (i >= heroes.size()) continue;
    heardOfHolders.Add(holder.OnSummonRequested, &SeasonalBoostedHeroesView::SummonRequested);
    heardOfHolders.Add(holder.OnHeroRecruited, &SeasonalBoostedHeroesView::HeroRecruited);
    holder.Init(heroes[i], *characterCard);
    // Asked only after Init, which gives the slot its hero and its progress state.
    if (holder.IsFractionalAndCanBeRecruited()) ++recruitableFractionedHeroesCount;
  }
  OnHeroesRefreshed(recruitableFractionedHeroesCount);
}

void SeasonalBoostedHeroesView::SummonRequested(const Ref<Character>& hero) {
  heroesViewModel->OnSummonButtonClickedHandler(hero);
}

void SeasonalBoostedHeroesView::HeroRecruited() {
  // The count is lowered by one instead of filling all slots again. From 2 it goes to 1 and the
  // screen keeps its mark; from 1 it goes to 0 and the mark is cleared.
  --recruitableFractionedHeroesCount;
  OnHeroesRefreshed(recruitableFractionedHeroesCount);
}

// ---- The challenges tab ----

void SeasonalChallengesSegmentedProgressBarView::OnEnabled() {
  SegmentedProgressBarView::OnEnabled();
  // The figures are read before the redraw, so progress made while the tab was hidden shows at
  // once.
  viewModel->RefreshData();
  viewModel->Refresh();
}

// ---- The season's colours ----

void SeasonUiElements::Bind(Binder& b) {
  // The image lists are optional, so one component serves layouts that use just some of them. The
  // three alphas are required.
  b.Optional("primaryColorElements", primaryColorElements);
  b.Optional("secondaryColorElements", secondaryColorElements);
  b.Optional("tintColorElements", tintColorElements);
  b("primaryAlpha", primaryAlpha);
  b("secondaryAlpha", secondaryAlpha);
  b("tintAlpha", tintAlpha);
  b.Optional("iconElements", iconElements);
  b.Optional("topDecorationElements", topDecorationElements);
  b.Optional("bottomDecorationElements", bottomDecorationElements);
  b.Optional("titleImageElements", titleImageElements);
  b.Optional("titleImageLeftElements", titleImageLeftElements);
  b.Optional("titleImageRightElements", titleImageRightElements);
  b.Optional("brewImageElements", brewImageElements);
  b.Optional("brewPackImageElements", brewPackImageElements);
}

void SeasonUiElements::OnEnabled() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  // Without a season the images keep the look they have in the layout.
  if (!season) return;
  const SeasonConfig& config = season->Config();
  const SeasonUIConfig& ui = config.uiConfig;
  // The colour is taken by value, so setting its alpha leaves the season's config as it was. The
  // alpha in the config is ignored: a colour with alpha 1 and a primaryAlpha of 0.5 is painted at
  // 0.5. Empty image references are skipped.
  const auto paint = [](const std::vector<Weak<Image>>& images, Color color, float alpha) {
    color.a = alpha;
    for (const auto& image : images) {
      if (image) image->SetColor(color);
    }
  };
  paint(primaryColorElements, ui.primaryColor, primaryAlpha);
  paint(secondaryColorElements, ui.secondaryColor, secondaryAlpha);
  paint(tintColorElements, ui.tintColor, tintAlpha);
  const auto picture = [](const std::vector<Weak<Image>>& images, const std::string& sprite) {
    // A season that names no sprite for a place leaves the layout's own picture there.
    if (sprite.empty()) return;
    for (const auto& image : images) {
      if (image) image->SetSprite(sprite);
    }
  };
  picture(iconElements, ui.icon);
  picture(topDecorationElements, ui.topDecoration);
  picture(bottomDecorationElements, ui.bottomDecoration);
  picture(titleImageElements, ui.titleImageMain);
  picture(titleImageLeftElements, ui.titleImageLeft);
  picture(titleImageRightElements, ui.titleImageRight);
  picture(brewPackImageElements, ui.brewPackSprite);
  // The season's brew is its summon's own icon, as the top bar and the tavern show it.
  if (config.summonConfig)
    picture(brewImageElements, summonDefinitions->SafelyGetIcon(config.summonConfig->iconSpriteIndex));
}

// ---- The screen ----

void SeasonOverviewScreen::Bind(Binder& b) {
  PayloadPopup::Bind(b);
  b("timer", timer);
  b("title", title);
  b("heroesNotificationController", heroesNotificationController);
  b("dailyPanelNotificationController", dailyPanelNotificationController);
  b("seasonalNotificationController", seasonalNotificationController);
  b("challengesNotificationController", challengesNotificationController);
  b("challengesVisuals", challengesVisuals);
  b("seasonalBoostedHeroesView", seasonalBoostedHeroesView);
  b("tabsTransform", tabsTransform);
}

void SeasonOverviewScreen::OnCreated() {
  PayloadPopup::OnCreated();
  // The screens manager may be absent, hence TryGet; the popup then works without being
  // registered.
  if (IScreensManager* screens = screensManager.TryGet()) screens->RegisterPopup(Object());
}

void SeasonOverviewScreen::OnDestroyed() {
  // Unregistered before the base class tears the popup down, in the reverse order of OnCreated.
  if (IScreensManager* screens = screensManager.TryGet()) screens->UnregisterPopup(Object());
  PayloadPopup::OnDestroyed();
}

void SeasonOverviewScreen::UpdatePayload(SeasonsScreenTabs value) {
  PayloadPopup::UpdatePayload(value);
  // A popup not on display only has its payload updated here; OnScreenStart selects the tab when
  // it is shown.
  if (IsDisplayedInStack()) SelectTabIndex(static_cast<int32_t>(value));
}

// The enum's value is the tab's index, so the order of SeasonsScreenTabs must match the order of
// the tabs, and that of tabsTransform too. The payload must be set by now, since it is read
// without a check.
void SeasonOverviewScreen::OnScreenStart() { SelectTabIndex(static_cast<int32_t>(*payload)); }

Weak<SceneObject> SeasonOverviewScreen::TabTransform(SeasonsScreenTabs tab) const {
  // A negative value turns into a huge unsigned one, so the single comparison below rejects both
  // ends of the range and gives an empty reference.
  const auto index = static_cast<size_t>(tab);
  return index < tabsTransform.size() ? tabsTransform[index] : Weak<SceneObject>();
}

void SeasonOverviewScreen::OnEnabled() {
  PayloadPopup::OnEnabled();
  title->SetText(viewModel->SeasonTitle());
  UntilDisabled().Add(challengesVisuals->OnPlayableChallengesRefreshed(), &SeasonOverviewScreen::ChallengesCounted);
  UntilDisabled().Add(seasonalBoostedHeroesView->OnHeroesRefreshed, &SeasonOverviewScreen::HeroesRefreshed);
  // Quest progress is brought up to date before the model listens to quest events, so changes made
  // here do not cause extra redraws. The Refresh at the end shows the result.
  viewModel->RefreshSeasonalQuests();
  UntilDisabled().Add(viewModel->OnRefresh, &SeasonOverviewScreen::Refresh);
  UntilDisabled().Add(viewModel->CloseScreen, &SeasonOverviewScreen::SeasonEnded);
  // The model starts listening only once the screen has joined its events, so no refresh or season
  // end it passes on is missed.
  viewModel->HandleOnEnable();
  Refresh();
}

void SeasonOverviewScreen::OnDisabled() {
  // The model's subscriptions to the season manager and the player are its own, so they must be
  // ended here and not with the screen's.
  viewModel->HandleOnDisable();
  PayloadPopup::OnDisabled();
}

void SeasonOverviewScreen::Refresh() {
  challengesVisuals->RefreshChallengesCount();
  SeasonOverviewScreenViewModel& model = *viewModel;
  // The timer asks the model for the time left whenever it needs it. The lambda holds a plain
  // reference, so the model must live as long as the timer may call it.
  timer->SetRefreshMethod([&model] { return model.SeasonRemainingTime(); });
  // The count is read directly, because the heroes tab may have raised its event before this
  // screen was listening.
  HeroesRefreshed(seasonalBoostedHeroesView->RecruitableFractionedHeroesCount());
  // Marks are cleared before they are set, so one whose quests have been claimed goes away.
  seasonalNotificationController->DisableAll();
  dailyPanelNotificationController->DisableAll();
  if (viewModel->ShouldShowSeasonNotification()) seasonalNotificationController->SetExclamationNotification();
  if (viewModel->ShouldShowDailyNotification()) dailyPanelNotificationController->SetExclamationNotification();
}

void SeasonOverviewScreen::HeroesRefreshed(int32_t recruitable) {
  heroesNotificationController->DisableAll();
  if (recruitable >= 1) heroesNotificationController->SetExclamationNotification();
}

void SeasonOverviewScreen::ChallengesCounted(int32_t count) {
  // A count of 3 shows the number 3, and -1 is a special value that shows the green mark. With 0
  // or another negative count, the mark stays cleared.
  challengesNotificationController->DisableAll();
  if (count > 0) {
    challengesNotificationController->SetNumberedNotification(count);
  } else if (count == -1) {
    challengesNotificationController->ShowGreenNotification();
  }
}

// Reached from the season manager's end event through the model's CloseScreen; the popup is hidden
// by switching its object off.
void SeasonOverviewScreen::SeasonEnded() { Object().SetActive(false); }

// ---- The scene and its controller ----

void SeasonOverviewInstaller::InstallBindings(Container& container) {
  // Bound under both the class and its interface, so either can be asked for. The challenges model
  // below has no interface of its own here and is bound by class alone.
  container.Bind<SeasonalBoostedHeroesViewModel>()
      .As<SeasonalBoostedHeroesViewModel, ISeasonalBoostedHeroesViewModel>();
  container.Bind<SeasonalSummonListItemViewModel>()
      .As<SeasonalSummonListItemViewModel, ISeasonalSummonListItemViewModel>();
  container.Bind<SeasonalChallengesSegmentedProgressBarViewModel>();
}

// The task from Show is kept in loading, which Preload shares, so the member holds the latest
// request only.
void SeasonOverviewController::ShowTab(SeasonsScreenTabs tab) { loading = Show(tab, {}); }

// Loads the popup without showing it. A payload is still needed, so the boosted heroes tab is
// given.
void SeasonOverviewController::Preload() { loading = Show(SeasonsScreenTabs::BoostedHeroes, {.shouldOnlyLoad = true}); }

Weak<SceneObject> SeasonOverviewController::GetTabTransform(SeasonsScreenTabs tab) {
  // Before the popup has been made there is no view, and the caller gets an empty reference.
  return view ? view->TabTransform(tab) : Weak<SceneObject>();
}

void InstallSeasonOverview(Container& container) {
  container.Bind<SeasonOverviewScreenViewModel>();
  container.Bind<SeasonOverviewController>().As<SeasonOverviewController, ISeasonOverviewController>();
}

void RegisterSeasonOverviewViews(Container& container) {
  // The component registry must be resolvable from this container before the call. The strings are
  // the names the views are looked up by, so renaming a class does not require changing its
  // string, while changing a string breaks whatever refers to it.
  auto& views = container.Resolve<engine::ComponentRegistry>();
  views.Add<SeasonOverviewScreen>("SeasonOverviewScreen");
  views.Add<SeasonalBoostedHeroesView>("SeasonalBoostedHeroesView");
  views.Add<BoostedHeroHolder>("BoostedHeroHolder");
  views.Add<SeasonalChallengesSegmentedProgressBarView>("SeasonalChallengesSegmentedProgressBarView");
  views.Add<SeasonUiElements>("SeasonUiElements");
  views.Add<SeasonOverviewInstaller>("SeasonOverviewInstaller");
}

}  // namespace velmora
