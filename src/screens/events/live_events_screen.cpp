/*
 * Shows the live events popup: a loading state, an error, or two sections of event panels, and
 * opens an event when its panel is tapped. LiveEventsViewModel loads the events and publishes a
 * state that LiveEventsScreen turns into visible overlays. The list view works apart from that
 * state: it follows the popup's focus, asks its own view model for panels and fills reused panel
 * views with them. A tap travels from the panel view through its view model and the list view to
 * the controller, which loads the scene if needed and hands the event to the matching popup.
 */
#include "screens/events/live_events_screen.h"

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/templates/component_registry.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/consts/event_consts.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/events/live_events_bubble.h"
#include "screens/events/live_events_visuals.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

// A hero to win stands a little smaller than in the army, under the panel's caption.
constexpr float HERO_SCALE = 0.85F;

}  // namespace

std::string LiveEventsViewModel::ErrorText() const {
  return connection->IsConnectedToInternet() ? GameConsts::LiveEventsValues::Errors::NO_EVENTS
                                             : GameConsts::LiveEventsValues::Errors::NO_NETWORK;
}

void LiveEventsViewModel::HandleAwake() {
  // Subscribes before the first refresh, so an event added while that one waits for the server
  // restarts it, and the new pass can find the list filled.
  manager->OnLiveEventAdded.Add(this, &LiveEventsViewModel::OnLiveEventAdded);
  StartRefresh();
}

void LiveEventsViewModel::HandleDestroy() {
  manager->OnLiveEventAdded.Remove(this, &LiveEventsViewModel::OnLiveEventAdded);
  refreshing.Stop();
}

Task<> LiveEventsViewModel::Refresh() {
  // Events already known are shown without asking the server, and without passing through Loading.
  if (!manager->AllLiveEvents().empty()) {
    State.SetValue(ScreenLoadingState::Loaded);
    co_return;
  }
  State.SetValue(ScreenLoadingState::Loading);
  co_await manager->Refresh();
  // Being offline counts as a failure even if events have arrived; online, an empty list does.
  // ErrorText tells the two apart.
  const bool failed = !connection->IsConnectedToInternet() || manager->AllLiveEvents().empty();
  State.SetValue(failed ? ScreenLoadingState::Error : ScreenLoadingState::Loaded);
}

void LiveEventsPanelView::Bind(Binder& b) {
  b("listItemAsButton", listItemAsButton);
  b("titleText", titleText);
  b("iconImage", iconImage);
  b("backgroundsManager", backgroundsManager);
  b("labelContainer", labelContainer);
  b("labelColor", labelColor);
  b("labelText", labelText);
  b("timerContainer", timerContainer);
  b("timerLeftText", timerLeftText);
  b("textTimerVisuals", textTimerVisuals);
  b("newBadge", newBadge);
  b("countBadge", countBadge);
  b("countBadgeText", countBadgeText);
  b("characterLoader", characterLoader);
  b("heroStage", heroStage);
  b("rewardImage", rewardImage);
  b("rewardTooltip", rewardTooltip);
  b("rewardText", rewardText);
  b("animatedSlider", animatedSlider);
  b("sliderText", sliderText);
  b("sliderImage", sliderImage);
  b("ribbonImage", ribbonImage);
  b("ribbonText", ribbonText);
  b("rankText", rankText);
  b("guildRibbon", guildRibbon);
  b("rankedRibbon", rankedRibbon);
  b("inProgressSliderSprite", inProgressSliderSprite);
  b("completedSliderSprite", completedSliderSprite);
}

// Panel views are reused, so the former view model is let go first. OnRankReceived is heard before
// FetchRank is called, so a rank that comes quickly is not missed, and Refresh ends by showing a
// rank the model already has.
void LiveEventsPanelView::Init(Ref<LiveEventsPanelViewModel> model) {
  DropViewModel();
  viewModel = std::move(model);
  heardOfViewModel.Add(viewModel->OnRankReceived, &LiveEventsPanelView::RefreshRank);
  UntilDestroyed().Add(listItemAsButton->onClick, &LiveEventsPanelView::Clicked);
  viewModel->FetchRank();
  Refresh();
}

void LiveEventsPanelView::DropViewModel() {
  // The subscription ends before the reference is cleared; on a panel's first Init there is no
  // model yet and the rest is skipped.
  heardOfViewModel.End();
  if (!viewModel) return;
  viewModel->HandleDestroy();
  viewModel = nullptr;
}

// What the panel hears of its view model ends by itself; the view model's own tasks, which no scope of the panel holds,
// are stopped here.
void LiveEventsPanelView::OnDestroyed() { DropViewModel(); }

void LiveEventsPanelView::Clicked() {
  if (viewModel) viewModel->PanelClicked();
}

void LiveEventsPanelView::Refresh() {
  if (!viewModel || !titleText || !iconImage || !timerContainer || !textTimerVisuals || !backgroundsManager) return;
  const auto& model = *viewModel;
  using States = LiveEventsPanelViewModel::PanelStates;
  titleText->SetText(model.Title());
  iconImage->Object().SetActive(!model.IconSprite().empty());
  if (!model.IconSprite().empty()) iconImage->SetSprite(model.IconSprite());

  timerContainer->SetActive(model.ShouldShowTimer());
  timerLeftText->SetText(model.TimerLeftText());
  // The timer's callback holds its own reference, so the model it asks for seconds stays alive
  // even after the panel has dropped it.
  const Ref<LiveEventsPanelViewModel> timed = viewModel;
  textTimerVisuals->SetRefreshMethod([timed] { return timed->TimerRefreshMethod(); });

  backgroundsManager->ShowBackground(model.Background(), model.IsGrayscale());

  newBadge->SetActive(model.ShouldShowNewIndicator());
  countBadge->SetActive(!model.ShouldShowNewIndicator() && model.ShouldShowStandardNotification());
  countBadgeText->SetText(Format("{0}", model.StandardNotificationAmount()));

  const bool ranked = model.PanelState() == States::Ranked;
  RefreshReward();

  ribbonImage->Object().SetActive(model.PanelState() != States::Personal);
  labelContainer->SetActive(model.PanelState() != States::Personal);
  if (model.PanelState() != States::Personal) {
    const char* text = ranked ? RANKED_STRING : GUILD_STRING;
    ribbonText->SetText(text);
    labelText->SetText(text);
    labelColor->SetColor(ranked ? RANKED_LABEL_COLOR : GUILD_LABEL_COLOR);
    ribbonImage->SetSprite(ranked ? rankedRibbon : guildRibbon);
  }

  animatedSlider->SetActive(!ranked);
  if (!ranked) {
    sliderImage->SetFillAmount(model.SliderValue());
    sliderImage->SetSprite(model.AreMilestonesCompleted() ? completedSliderSprite : inProgressSliderSprite);
    // SliderText already says "Completed!" by itself, and wrapping it in SLIDER_STRING would give
    // "Completed! COMPLETED"; otherwise 3 of 5 reads "3/5 COMPLETED".
    sliderText->SetText(model.AreMilestonesCompleted() ? std::string("Completed!")
                                                       : Format(SLIDER_STRING, model.SliderText()));
  }
  RefreshRank();
}

void LiveEventsPanelView::RefreshReward() {
  const auto& model = *viewModel;
  // Hides hero, stage, picture and tooltip first, because a reused panel may still show another
  // event's reward; one branch below turns its own pair back on.
  heroStage->Object().SetActive(false);
  characterLoader->Object().SetActive(false);
  rewardImage->Object().SetActive(false);
  rewardTooltip->Object().SetActive(false);
  rewardText->Object().SetActive(model.PanelState() == LiveEventsPanelViewModel::PanelStates::Ranked);
  const auto reward = model.Reward();
  const Ref<PlayerReward> playerReward = reward ? reward->GetPlayerReward() : nullptr;
  const Ref<Character> hero = model.EventCharacter() && playerReward ? playerReward->GetCharacter() : nullptr;
  // Runs before the hero check, so the loader is also given a null hero when the reward is
  // something else or missing.
  characterLoader->LoadAvatar(hero, {.avatarScale = HERO_SCALE, .cardState = CardStates::ReadOnly});
  if (hero) {
    characterLoader->Object().SetActive(true);
    heroStage->Object().SetActive(true);
    heroStage->SetDefaultColorForCharacter(hero.Get());
    heroStage->SetStageColor(HeroStage::PlatformSelectionType::Default);
    return;
  }
  if (!playerReward) return;
  if (const std::string sprite = RewardUtils::RewardToSprite(*playerReward); !sprite.empty()) {
    rewardImage->SetSprite(sprite);
  }
  rewardTooltip->SetText(playerReward->DisplayName());
  rewardImage->Object().SetActive(true);
  rewardTooltip->Object().SetActive(true);
}

void LiveEventsPanelView::RefreshRank() {
  // Rank 0 is the starting value in the view model, so the text stays hidden until a positive rank
  // arrives.
  const bool shown =
      viewModel && viewModel->PanelState() == LiveEventsPanelViewModel::PanelStates::Ranked && viewModel->Rank() > 0;
  rankText->Object().SetActive(shown);
  if (shown) rankText->SetText(Format(RANK_POSITION_STRING, viewModel->Rank()));
}

void LiveEventsListView::Bind(Binder& b) {
  b("listItemTemplate", listItemTemplate);
  b("activeEventsItemsContainer", activeEventsItemsContainer);
  b("upcomingEventsItemsContainer", upcomingEventsItemsContainer);
  b("upcomingEventsContainer", upcomingEventsContainer);
}

void LiveEventsListView::OnParentGainedFocus() {
  // Has to come first: HandleOnEnable refreshes the list right away and raises OnStateChanged, and
  // that first call is what fills the panels.
  heardWhileFocused.Add(viewModel->OnStateChanged, &LiveEventsListView::RefreshState);
  viewModel->HandleOnEnable();
}

void LiveEventsListView::OnParentLostFocus() {
  heardWhileFocused.End();
  viewModel->HandleOnDisable();
  heardOfPanels.End();
}

// Reuses the panels in order and makes more when they run out: with 3 panels, 5 models create 2
// more, and 2 models hide the third. Panels are not destroyed here, so a shorter list merely hides
// the surplus.
void LiveEventsListView::Fill(std::vector<Weak<LiveEventsPanelView>>& panels, const Weak<SceneObject>& container,
                              const std::vector<Ref<LiveEventsPanelViewModel>>& models) {
  for (size_t i = 0; i < models.size(); ++i) {
    if (i >= panels.size()) panels.push_back(Instantiate<LiveEventsPanelView>(listItemTemplate, container));
    panels[i]->Object().SetActive(true);
    panels[i]->Object().SetName(models[i]->ToString());
    panels[i]->Init(models[i]);
    heardOfPanels.Add(models[i]->OnPanelClicked, &LiveEventsListView::PanelClicked);
  }
  for (size_t i = models.size(); i < panels.size(); ++i) panels[i]->Object().SetActive(false);
}

void LiveEventsListView::RefreshState() {
  // The list has made new view models, so the clicks of the former ones are dropped before Fill
  // listens to the new ones.
  heardOfPanels.End();
  upcomingEventsContainer->SetActive(!viewModel->UpcomingEvents().empty());
  // The heroes to win stand as they are, whatever the screen below was showing.
  const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::LiveEventsListView,
                                    PushMode::PushIgnoringLock);
  // Both fills must happen while the context above is in place, since Init loads the hero avatars.
  Fill(upcomingPanels, upcomingEventsItemsContainer, viewModel->UpcomingEvents());
  Fill(activePanels, activeEventsItemsContainer, viewModel->ActiveEvents());
}

void LiveEventsListView::PanelClicked(const Ref<LiveEvent>& liveEvent) { controller->ShowLiveEvent(liveEvent); }

void LiveEventsScreen::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("liveEventsListView", liveEventsListView);
  b.Optional("eventPopup", eventPopup);
  b.Optional("guildEventPopup", guildEventPopup);
  b("localLoadingOverlay", localLoadingOverlay);
  b("errorOverlay", errorOverlay);
  b("errorOverlayText", errorOverlayText);
}

void LiveEventsScreen::ReloadScreenData() { ShowEventsList(); }

void LiveEventsScreen::ShowEventsList() {
  UntilDestroyed().Add(viewModel->State.onValueChanged, &LiveEventsScreen::StateChanged);
  // Called on opening and on reload. Leaving first makes sure OnLiveEventAdded is held once and a
  // running refresh is stopped before HandleAwake starts another.
  viewModel->HandleDestroy();
  viewModel->HandleAwake();
}

void LiveEventsScreen::ShowLiveEvent(const Ref<LiveEvent>& liveEvent) {
  if (!liveEvent) return;
  const Weak<LiveEventsVisuals>& popup = liveEvent->IsGuildEvent() ? guildEventPopup : eventPopup;
  if (!popup) return;
  // Loading comes before showing, because the popup picks its opening tab from the loaded event
  // when it gains focus.
  popup->LoadWithWithLiveEvent(liveEvent);
  popup->Show();
}

void LiveEventsScreen::OnEnabled() {
  ModalPopup::OnEnabled();
  if (liveEventsListView) liveEventsListView->OnParentGainedFocus();
}

void LiveEventsScreen::OnDisabled() {
  if (liveEventsListView) liveEventsListView->OnParentLostFocus();
  ModalPopup::OnDisabled();
}

void LiveEventsScreen::OnDestroyed() {
  viewModel->HandleDestroy();
  ModalPopup::OnDestroyed();
}

void LiveEventsScreen::StateChanged(const Observable<LiveEventsViewModel::ScreenLoadingState>::ValueChanged& change) {
  using State = LiveEventsViewModel::ScreenLoadingState;
  // Reads the state from the change, since State still holds the old value while its handlers run.
  const State to = change.newValue;
  if (change.oldValue == to) return;
  localLoadingOverlay->SetActive(to == State::Loading);
  liveEventsListView->Object().SetActive(to == State::Loaded);
  errorOverlay->SetActive(to == State::Error);
  // The text depends on the connection at this moment, so it is set again on every change of
  // state.
  errorOverlayText->SetText(viewModel->ErrorText());
}

void LiveEventsInstaller::InstallBindings(Container& container) {
  container.Bind<LiveEventsListViewModel>();
  container.Bind<LiveEventsViewModel>();
  // Panels are made one per event with the event as argument, so the factory is bound rather than
  // the panel view model.
  container.Bind<LiveEventsPanelViewModel::Factory>();
}

Task<> LiveEventsUIController::ShowScreen() {
  co_await AbstractUIController::Show({}, {});
  // The wait may end without a view, so it is checked before use.
  if (view) view->ShowEventsList();
}

void LiveEventsUIController::ShowLiveEvent(Ref<LiveEvent> liveEvent) {
  if (view && view->IsDisplayedInStack()) return view->ShowLiveEvent(liveEvent);
  // Kept in a member so the task has an owner while the scene loads; a further request replaces
  // it.
  opening = OpenLiveEvent(std::move(liveEvent));
}

Task<> LiveEventsUIController::OpenLiveEvent(Ref<LiveEvent> liveEvent) {
  co_await ShowScreen();
  if (view) view->ShowLiveEvent(liveEvent);
}

void InstallLiveEvents(Container& container) {
  container.Bind<LiveEventsBubbleViewModel>();
  container.Bind<LiveEventsUIController>().As<LiveEventsUIController, ILiveEventsUIController>();
}

void RegisterLiveEventsViews(Container& container) {
  auto& views = container.Resolve<engine::ComponentRegistry>();
  // Views are registered by name, and those of the single event's popup are added here along with
  // the list's own.
  views.Add<LiveEventsScreen>("LiveEventsScreen");
  views.Add<LiveEventsListView>("LiveEventsListView");
  views.Add<LiveEventsPanelView>("LiveEventsPanelView");
  views.Add<LiveEventsInstaller>("LiveEventsInstaller");
  views.Add<LiveEventsBubbleView>("LiveEventsBubbleView");
  views.Add<LiveEventsVisuals>("LiveEventsVisuals");
  views.Add<LiveEventRewardsPanel>("LiveEventRewardsPanel");
  views.Add<LiveEventOnlineTopReward>("LiveEventOnlineTopReward");
  views.Add<LiveEventSingleInfoPanel>("LiveEventSingleInfoPanel");
}

}  // namespace velmora
