/*
 * Builds the list of play modes and reacts to taps on it. A provider turns a mode into a view
 * model made largely of callbacks, so rows read lock, timer and new state afresh instead of
 * storing them. A tap runs from the row to the provider, which opens the mode and marks it
 * visited, and then to the popup, which closes or waits for an alert to be dismissed. The story
 * row stands apart from that path: it pages through episodes using the progress services and loads
 * the home scene for the chosen one.
 */
#include "screens/kingdom/play_modes/play_modes_view.h"

#include <algorithm>
#include <stdexcept>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/dedovo/ded_ovo_stats_service.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/general_strings.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/enums/episode_type.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/maps/areas/detached_random_area_event_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/kingdom/kingdom_hud.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/i_home_action_buttons_view_model.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace Consts = GameConsts::PlayModes;

// The provider.

std::optional<UnlockItemType> PlayModesListItemViewModelProvider::UnlockItemFor(PlayModeType mode) {
  // Challenges has no unlock item, and IsLocked reads that as open. A value outside the enum
  // throws here, before it can be mapped to an item.
  if (!IsDefined(mode)) throw std::out_of_range("itemType");
  if (mode == PlayModeType::Challenges) return std::nullopt;
  return KingdomScreenHUDViewModel::PlayModeItemTypeToUnlockable(mode);
}

// The callbacks capture this provider, so it has to outlive the view models it hands out. They
// take the mode as an argument, while the timer callbacks set in the switch are already tied to
// one mode.
PlayModesListItemViewModel PlayModesListItemViewModelProvider::GetViewModel(PlayModeType mode) {
  PlayModesListItemViewModel model{
      .isLocked = [this](PlayModeType type) { return IsLocked(type); },
      .itemType = mode,
      .onClickAction = [this](PlayModeType type) { HandleOnClick(type); },
      .isNew = [this](PlayModeType type) { return IsNew(type); },
  };
  switch (mode) {
    case PlayModeType::Campaigns:
      model.title = Consts::TITLE_CAMPAIGNS;
      // The pair holds the currency and its recharging flag, which RefreshCurrency passes on to
      // the row's bar. A row whose pair has no currency hides the bar's container.
      model.currencyInfo = {TopPanelCurrency::OfflineCampaignHeroesLeft, false};
      model.timerRefreshMethod = [this] { return CampaignsSecondsLeft(); };
      break;
    case PlayModeType::DedOvoArena:
      model.title = Consts::TITLE_DEDOVO_ARENA;
      model.currencyInfo = {TopPanelCurrency::DedOvoArenaEnergy, true};
      model.timerRefreshMethod = [this] { return dedOvoCycleRemainingTimeProvider->SecondsRemaining(); };
      break;
    case PlayModeType::Tournaments:
      model.title = Consts::TITLE_TOURNAMENTS;
      model.currencyInfo = {TopPanelCurrency::TournamentEnergy, true};
      break;
    case PlayModeType::Challenges:
      model.title = Consts::TITLE_CHALLENGES;
      break;
    case PlayModeType::GuildStory:
      model.title = Consts::TITLE_GUILD_STORY;
      model.currencyInfo = {TopPanelCurrency::GuildEnergy, true};
      break;
    case PlayModeType::GuildCampaigns:
      model.title = Consts::TITLE_GUILD_CAMPAIGNS;
      model.currencyInfo = {TopPanelCurrency::GuildCampaignHeroesLeft, false};
      model.timerRefreshMethod = [this] { return GuildCampaignsSecondsLeft(); };
      break;
    case PlayModeType::Ravezezo:
      model.title = Consts::TITLE_RAVEZEZO;
      model.currencyInfo = {TopPanelCurrency::WorldEnergy, true};
      break;
    default:
      // A mode without a case leaves with only its type and callbacks filled in, and skips the
      // lock text lookup below.
      return model;
  }
  // The lock text is fixed when the row is made; the lock itself is read again on every refresh.
  if (const auto item = UnlockItemFor(mode); item && IsLocked(mode)) model.lockedText = LockText(*item);
  return model;
}

// A kingdom level of 1 or more takes precedence as the condition to show. With level 5 the tooltip
// is made for level 5; with 0 it is made from the stage that unlocks the item.
std::string PlayModesListItemViewModelProvider::LockText(UnlockItemType item) const {
  if (const int32_t level = unlockConditionsManager->UnlockKingdomLevel(item); level >= 1) {
    return unlockConditionsManager->LockedTooltipText(level);
  }
  return unlockConditionsManager->LockedTooltipText(unlockConditionsManager->UnlockStageId(item));
}

bool PlayModesListItemViewModelProvider::IsLocked(PlayModeType mode) const {
  const auto item = UnlockItemFor(mode);
  return item && !unlockConditionsManager->IsUnlocked(*item);
}

bool PlayModesListItemViewModelProvider::IsNew(PlayModeType mode) const {
  return !playModesManager->DidVisitPlaymode(mode);
}

void PlayModesListItemViewModelProvider::HandleOnClick(PlayModeType mode) {
  // The manager may be absent, so the modes that open through it check for it first. The other
  // modes go through their own controllers or the guild door.
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  switch (mode) {
    case PlayModeType::Campaigns:
      campaignsUIController->ShowCampaigns(false);
      break;
    case PlayModeType::DedOvoArena:
      (void)dedOvoUIController->Show({}, {});
      break;
    case PlayModeType::Tournaments:
      if (screens) screens->ShowArena();
      break;
    case PlayModeType::Challenges:
      if (screens) screens->ShowQuestsChallenges();
      break;
    case PlayModeType::GuildStory:
      guildDoor->DisplayGuildDialog();
      break;
    case PlayModeType::GuildCampaigns:
      if (screens) screens->ShowGuildEventsTab();
      break;
    case PlayModeType::Ravezezo:
      (void)ravezezoUIController->Show({}, {});
      break;
  }
  // The visit is recorded after the mode's way in has been called, and IsNew reads it back when
  // the row refreshes its indication following the click.
  playModesManager->MarkAsVisited(mode, true);
}

// An area is looked up only while none is cached, and the first in the player's collection is
// taken. With no player, area or campaign progress the result is 0, which makes RefreshTimer hide
// the timer.
int64_t PlayModesListItemViewModelProvider::CampaignsSecondsLeft() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!cachedRandomArea && player && !player->RandomAreasManager().Areas().empty()) {
    cachedRandomArea = player->RandomAreasManager().Areas().begin()->second;
  }
  if (!cachedRandomArea || !cachedRandomArea->progress->campaignProgress) return 0;
  return LocalSecondsUntilTimestamp(cachedRandomArea->progress->campaignProgress->campaignEndTime);
}

// The cached event is kept while it is active; after that it is dropped and the player's active
// detached area is asked for a new one. No event, or one whose end time has passed, gives 0, so
// the row shows no timer.
int64_t PlayModesListItemViewModelProvider::GuildCampaignsSecondsLeft() {
  if (!cachedGuildsCampaignEventData || !cachedGuildsCampaignEventData->IsActive()) {
    cachedGuildsCampaignEventData = nullptr;
    if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
      if (const auto area = player->DetachedRandomAreasManager().GetActiveRandomArea()) {
        cachedGuildsCampaignEventData = area->eventData;
      }
    }
  }
  if (!cachedGuildsCampaignEventData) return 0;
  if (!IsInFuture(cachedGuildsCampaignEventData->endTime, *timeProvider)) return 0;
  return LocalSecondsUntilTimestamp(cachedGuildsCampaignEventData->endTime);
}

// A row.

void PlayModesListItem::Bind(Binder& b) {
  Component::Bind(b);
  b("title", title);
  b("button", button);
  b("lockedOverlay", lockedOverlay);
  b("unlockConditionText", unlockConditionText);
  b.Optional("currencyBar", currencyBar);
  b("timerContainer", timerContainer);
  b("timerText", timerText);
  b("itemType", itemType);
  b.Optional("newIndication", newIndication);
  b("currencyBarContainer", currencyBarContainer);
}

void PlayModesListItem::OnInjected() {
  Component::OnInjected();
  // The view model is built from itemType, so that field must already be bound when injection
  // completes.
  viewModel = provider->GetViewModel(itemType);
}

void PlayModesListItem::OnStarted() {
  Component::OnStarted();
  UntilDestroyed().Add(button->onClick, &PlayModesListItem::HandleClick);
}

void PlayModesListItem::OnDestroyed() {
  // RefreshTimer gave the timer callbacks that reach this row and the provider, so its refresh
  // method is cleared before the row goes away.
  if (timerText) timerText->SetRefreshMethod({}, false);
  Component::OnDestroyed();
}

// The lock is read once and decides the rest. A locked row stops after showing its condition,
// because SetupLockedState has already hidden the currency and timer. An unlocked row has both
// containers switched on there, and the two refreshes that follow hide whichever has nothing to
// show.
void PlayModesListItem::Refresh() {
  title->SetText(viewModel.title);
  const bool isLocked = viewModel.IsLocked();
  SetupLockedState(isLocked);
  if (isLocked) return;
  RefreshTimer();
  RefreshCurrency();
  RefreshNewIndication();
}

void PlayModesListItem::SetupLockedState(bool isLocked) {
  lockedOverlay->SetActive(isLocked);
  currencyBarContainer->SetActive(!isLocked);
  timerContainer->SetActive(!isLocked);
  if (isLocked) unlockConditionText->SetText(viewModel.lockedText.value_or(""));
}

void PlayModesListItem::RefreshTimer() {
  // The method is tested before it is called, since some modes have no timer. 90 seconds left
  // shows the container, while 0 or less hides it. The last callback given to the timer refreshes
  // the whole row, so lock, currency and new state are read again along with the time.
  const bool show = viewModel.timerRefreshMethod && viewModel.timerRefreshMethod() > 0;
  timerContainer->SetActive(show);
  if (show) timerText->SetRefreshMethod(viewModel.timerRefreshMethod, false, [this] { Refresh(); });
}

void PlayModesListItem::RefreshCurrency() {
  const auto& [currency, isRecharging] = viewModel.currencyInfo;
  currencyBarContainer->SetActive(currency.has_value());
  // The bar is an optional binding, so a row may have a currency and still have no bar to
  // initialise.
  if (currency && currencyBar) currencyBar->Init(*currency, isRecharging);
}

void PlayModesListItem::RefreshNewIndication() {
  if (newIndication) newIndication->SetActive(viewModel.IsNew());
}

// The order matters. The provider opens the mode first, so that the popup listening to
// onItemClicked can see whether an alert came up. The new indication comes last, once the visit
// has been recorded. The lock is read again here, not taken from the last refresh.
void PlayModesListItem::HandleClick() {
  if (viewModel.IsLocked()) return;
  viewModel.HandleOnClick();
  onItemClicked();
  RefreshNewIndication();
}

// The story row.

void StoryPlayModeEpisodePage::Bind(Binder& b) {
  Component::Bind(b);
  b("background", background);
  b("episodeNumber", episodeNumber);
  b("episodeName", episodeName);
  b("episodeStarsCounter", episodeStarsCounter);
  b("episodeStarsContainer", episodeStarsContainer);
  b("lockedOverlay", lockedOverlay);
  b("lockedText", lockedText);
  b("detailsContainer", detailsContainer);
  b("PlayTapped", &StoryPlayModeEpisodePage::PlayTapped);
}

// Fills the page for one episode and keeps what PlayTapped needs: the episode number, the callback
// and the availability. A guild episode 3 with no sprite of its own uses "episodes/guild_3", and a
// story episode 12 uses "episodes/story_12". The unlock index matters only for the text of an
// episode that is not available.
void StoryPlayModeEpisodePage::SetEpisodeData(const EpisodeData& data, int32_t starsReceived, int32_t totalStars,
                                              int32_t unlockEpisodeIndex, std::function<void(int32_t)> onPlay,
                                              EpisodeAvailability availability) {
  // The picture is the episode's own, or its map's when the episode names none.
  const std::string sprite =
      data.backgroundSpriteRef.empty()
          ? Format("episodes/{0}_{1}", data.episodeType == EpisodeType::Guild ? "guild" : "story", data.episodeNumber)
          : data.backgroundSpriteRef;
  // The sprite is set again only when the episode or its picture has changed, so presenting the
  // same page twice leaves the background alone.
  if (episodeIndex != data.episodeNumber || sprite != backgroundSprite) {
    backgroundSprite = sprite;
    background->SetSprite(sprite);
  }
  // Despite its name, this holds the episode's number and not its position in the lookup service.
  // PlayTapped passes it on, and Play sends it as the episode to show.
  episodeIndex = data.episodeNumber;
  onPlayButtonClicked = std::move(onPlay);
  episodeNumber->SetText(Format("Episode {0}", data.episodeNumber));
  episodeName->SetText(data.episodeName);
  episodeStarsCounter->SetText(Format("{0}/{1}", starsReceived, totalStars));
  this->availability = availability;
  const bool available = availability == EpisodeAvailability::Available;
  lockedOverlay->SetActive(!available);
  detailsContainer->SetActive(available);
  episodeStarsContainer->SetActive(false);
  if (!available)
    lockedText->SetText(GameConsts::UnlockValues::StoryPlayModeUnlockText(unlockEpisodeIndex, availability));
}

void StoryPlayModeEpisodePage::PlayTapped() {
  // Availability is checked here as well as in the overlay, so a tap on a locked or coming page
  // starts nothing.
  if (availability == EpisodeAvailability::Available && onPlayButtonClicked) onPlayButtonClicked(episodeIndex);
}

void StoryPlayModeListItem::Bind(Binder& b) {
  Component::Bind(b);
  b("nextEpisodeButton", nextEpisodeButton);
  b("prevEpisodeButton", prevEpisodeButton);
  b("episodePage", episodePage);
  b("NextEpisode", &StoryPlayModeListItem::NextEpisode);
  b("PreviousEpisode", &StoryPlayModeListItem::PreviousEpisode);
}

void StoryPlayModeListItem::OnStarted() {
  Component::OnStarted();
  SetupEpisodes();
  UntilDestroyed().Subscribe<SagaDifficultyChangedSignal>(*projectSignalBus,
                                                          &StoryPlayModeListItem::OnDifficultyChanged);
}

// Reads two progress values that PresentEpisode uses for different things: the episode to display
// limits which star counts are fetched, and the Normal difficulty episode decides what is
// unlocked. Both must be set before PresentEpisode runs.
void StoryPlayModeListItem::SetupEpisodes() {
  currentProgressEpisodeIndex = sagaEpisodeSelectionManager->EpisodeIndexToDisplay();
  normalDifficultyEpisodeIndex =
      gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, SagaDifficulty::Normal);
  PresentEpisode(currentProgressEpisodeIndex);
}

void StoryPlayModeListItem::PresentEpisode(int32_t index) {
  const int32_t count = episodeDataLookupService->EpisodesLengthByType(EpisodeType::Story);
  // An index outside the list, or one without data, returns before anything changes, so the page,
  // the selection and the arrows stay as they were.
  if (index < 0 || index >= count) return;
  const Ref<EpisodeData> data = episodeDataLookupService->GetEpisodeDataByIndex(EpisodeType::Story, index);
  if (!data) return;
  const int32_t number = data->episodeNumber;
  int32_t received = 0;
  int32_t total = 0;
  // Beyond the displayed progress the counts stay 0, which also avoids creating an episode state
  // through GetOrCreateEpisodeState just by paging ahead.
  if (number <= currentProgressEpisodeIndex) {
    received = gameProgressManager->GetOrCreateEpisodeState(EpisodeType::Story, number)->totalStarsReceivedInEpisode;
    total = episodeMapLookupService->GetStarCountForEpisode(EpisodeType::Story, number);
  }
  // Content that is not available wins over progress, so a reached episode can still be coming
  // soon. With the Normal progress at 6, an available episode 6 can be played and episode 7 is
  // locked.
  const EpisodeAvailability availability = !data->IsAvailable()                     ? EpisodeAvailability::ComingSoon
                                           : number <= normalDifficultyEpisodeIndex ? EpisodeAvailability::Available
                                                                                    : EpisodeAvailability::Locked;
  episodePage->SetEpisodeData(
      *data, received, total, index - 1, [this](int32_t episode) { Play(episode); }, availability);
  selectedEpisodeIndex = index;
  // Each arrow shows only if there is an episode on that side. With 3 episodes, index 0 hides the
  // previous arrow and index 2 hides the next one.
  prevEpisodeButton->SetActive(index > 0);
  nextEpisodeButton->SetActive(index < count - 1);
}

void StoryPlayModeListItem::Play(int32_t episode) {
  (void)gameSceneManager->LoadHomeScene(
      HomeSceneInputDto{.screenToShow = HomeScreenToShow::None, .stageIdToShow = "", .episodeIdToShow = episode},
      LoadingCanvasMode::ShowAndHideAuto);
}

// The popup.

void PlayModesView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("playModesListItems", playModesListItems);
  b("scrollRect", scrollRect);
  b("contentPanel", contentPanel);
}

// Rows get their texts and states here, since starting a row only attaches its button. Empty slots
// in the bound list are skipped.
void PlayModesView::ReloadScreenData() {
  ModalPopup::ReloadScreenData();
  for (const Weak<PlayModesListItem>& row : playModesListItems) {
    if (!row) continue;
    UntilDestroyed().Add(row->onItemClicked, &PlayModesView::HandleOnItemClicked);
    row->Refresh();
  }
}

// A mode that opens closes the list. One that is not open yet only has the advisor say so: the list stays below the
// alert, or comes back when the alert goes if the mode's way in closed every screen, so that the player can pick
// another mode.
void PlayModesView::HandleOnItemClicked() {
  const Weak<CharacterAlertDialog> alert = FocusedAlert();
  if (!alert) {
    CloseIfShowing();
    return;
  }
  // If the list is still in the stack it will be there under the alert, and showing it again on
  // dismissal is not needed.
  if (IsDisplayedInStack()) return;
  // Any earlier subscription is ended first, so that one dismissal cannot bring the list back
  // twice.
  heardOfAlert.End();
  heardOfAlert.Add(alert->onDismissed, &PlayModesView::ShowAgainAfterAlert);
}

void PlayModesView::ShowAgainAfterAlert() {
  // An alert may be shown again for something else; this list comes back only once.
  heardOfAlert.End();
  Show();
}

// Searches the active objects under every scene root and returns the first alert that has focus.
// Without a scene manager the result is empty, which HandleOnItemClicked treats as no alert and
// closes the list.
Weak<CharacterAlertDialog> PlayModesView::FocusedAlert() const {
  const engine::SceneManager* scenes = sceneManager.TryGet();
  if (!scenes) return {};
  for (SceneObject* root : scenes->Roots()) {
    for (const Weak<CharacterAlertDialog>& alert : root->GetAllInChildren<CharacterAlertDialog>(Search::ActiveOnly)) {
      if (alert && alert->IsFocused()) return alert;
    }
  }
  return {};
}

// No mode means the top of the list. A mode that has no row leaves the scroll position unchanged.
void PlayModesView::ScrollToPlayMode(std::optional<PlayModeType> mode) {
  if (!mode) {
    ScrollRectExtensionMethods::ScrollToTop(*scrollRect);
    return;
  }
  for (const Weak<PlayModesListItem>& row : playModesListItems) {
    if (row && row->Type() == *mode) return SnapTo(row->Object());
  }
}

void PlayModesView::SnapTo(const SceneObject& target) {
  // The target's top goes to the top of the view, as far as the list's ends allow.
  const Rect view = scrollRect->Object().WorldRect();
  const Rect content = contentPanel->WorldRect();
  const Rect row = target.WorldRect();
  const float scrollable = content.Height() - view.Height();
  // Content that fits in the view has nowhere to scroll, and returning here also keeps the
  // division below from using zero.
  if (scrollable <= 0) return;
  const float fromTop = content.max.y - row.max.y;
  // Position 1 is the top and 0 the bottom. With content 1000 high and a view of 400, 600 can be
  // scrolled: a row 150 below the top gives 1 - 150 / 600 = 0.75. A row 700 below would give about
  // -0.17, which is clamped to 0, so the list stops at its end.
  scrollRect->SetVerticalPosition(std::clamp(1 - fromTop / scrollable, 0.0f, 1.0f));
}

}  // namespace velmora
