/*
 * Fetches a guild's campaigns from the backend and shows them as rows with a live countdown, each
 * opening its campaign's map. Enabling the list view starts a load; the list model then answers
 * with events that set the spinner, error and empty flags, clear the rows and add new ones. Row
 * state is not stored but worked out from the clock on each call, so a campaign can start or end
 * while its row is on screen. A request counter and a destroyed flag keep late answers from
 * reaching the view.
 */
#include "screens/guilds/guild_events_list.h"

#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/campaigns/random_area.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/loading/loading_overlay.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- A campaign of the list ----

GuildCampaignListItemViewModel::GuildCampaignListItemViewModel(GuildCampaignPresentableDto campaign,
                                                               LoadingOverlay* loadingOverlay,
                                                               ILocalPlayerProvider& localPlayerProvider,
                                                               ICampaignsUIController& campaignsUIController,
                                                               ITimeProvider& timeProvider)
    : campaign(std::move(campaign)),
      loadingOverlay(loadingOverlay),
      localPlayerProvider(localPlayerProvider),
      campaignsUIController(campaignsUIController),
      timeProvider(timeProvider) {}

int64_t GuildCampaignListItemViewModel::NowMs() const { return ToRoundedTimestamp(timeProvider.Now()); }

// Both bounds belong to the running state. With a start of 1000 and an end of 5000, the times 1000
// and 5000 are InProgress, 999 is Starting and 5001 is Ended.
CampaignEventState GuildCampaignListItemViewModel::State() const {
  const int64_t now = NowMs();
  if (now < campaign.startTime) return CampaignEventState::Starting;
  if (campaign.endTime < now) return CampaignEventState::Ended;
  return CampaignEventState::InProgress;
}

std::string GuildCampaignListItemViewModel::TimerLabel() const {
  switch (State()) {
    case CampaignEventState::Starting:
      return STARTS_IN;
    case CampaignEventState::InProgress:
      return ENDS_IN;
    case CampaignEventState::Ended:
      break;
  }
  return EVENT_ENDED;
}

// Counts towards the start before the campaign begins and towards the end afterwards. The times
// are in milliseconds and the result is rounded to the nearest second, so 90400 ms left gives 90
// and 400 ms gives 0.
int64_t GuildCampaignListItemViewModel::TimerRefreshMethod() const {
  const CampaignEventState state = State();
  if (state == CampaignEventState::Ended) return 0;
  const int64_t target = state == CampaignEventState::Starting ? campaign.startTime : campaign.endTime;
  const double seconds = static_cast<double>(target - NowMs()) / 1000.0;
  // The clock is read again after State(), so the target may have just passed; the clamp keeps
  // that from giving a negative count.
  return std::max<int64_t>(0, static_cast<int64_t>(std::nearbyint(seconds)));
}

bool GuildCampaignListItemViewModel::ShouldNotifyUser() const {
  const Ref<Player> player = localPlayerProvider.LocalPlayer();
  return player && player->DetachedRandomAreasManager().ShouldNotifyUser(campaign.id);
}

void GuildCampaignListItemViewModel::LoadCampaign() {
  // Captures a copy of the id and pointers to the services rather than this, so the load does not
  // depend on the row's model staying alive.
  const auto load = [id = campaign.id, players = &localPlayerProvider,
                     campaigns = &campaignsUIController](std::function<void(bool)> done) {
    const Ref<Player> player = players->LocalPlayer();
    if (!player) return done(false);
    // A coroutine lambda without captures: its arguments are copied into the coroutine's frame,
    // while captures would die with the lambda object when the outer call returns at the first
    // suspension.
    const auto open = [](Ref<Player> player, std::string id, ICampaignsUIController* campaigns,
                         std::function<void(bool)> done) -> Task<> {
      PlayerDetachedRandomAreasManager& areas = player->DetachedRandomAreasManager();
      Ref<DetachedRandomArea> area;
      try {
        area = co_await areas.GetOrLoadRandomArea({DetachedRandomAreaType::GuildCampaign, id});
      } catch (const std::exception& failure) {
        VortisanLogger::LogWarning("Could not load the guild campaign " + id + ": " + failure.what());
        // Each early exit reports false through done, which is how the overlay learns that the
        // load has finished without a map.
        done(false);
        co_return;
      }
      // The map is looked up by the loaded area's base map id, not by the campaign id that the
      // load was keyed with.
      const Ref<RandomArea> loaded = areas.FindArea(area->areaData->baseMapId);
      if (!loaded) {
        VortisanLogger::LogWarning("The guild campaign " + id + " holds no map");
        done(false);
        co_return;
      }
      (void)campaigns->ShowCampaignTileMap(loaded, loaded->GetCampaign());
      done(true);
    };
    (void)open(player, id, campaigns, std::move(done));
  };
  if (loadingOverlay) {
    loadingOverlay->Load(load, nullptr);
  } else {
    // Without an overlay the same load runs directly, and its outcome is ignored.
    load([](bool) {});
  }
}

void GuildCampaignListItemViewModel::OnItemPressed() {
  // This turns away just the ended campaigns that the guild never started. One that has yet to
  // start would pass, and is held back by the row's disabled button.
  if (CanEnterCampaign()) LoadCampaign();
}

// ---- The list's model ----

void GuildEventsListViewModel::SetFlags(bool loading, bool error, bool empty) {
  shouldShowLoading = loading;
  shouldShowError = error;
  shouldShowEmptyState = empty;
  OnDataChanged();
}

void GuildEventsListViewModel::OnBeforeLoading() { SetFlags(true, false, false); }

void GuildEventsListViewModel::LoadItems() {
  OnBeforeLoading();
  // Takes a new number for each load. If a retry raises request from 1 to 2 while the first answer
  // is pending, that answer still carries 1 and is dropped in ShowLoaded.
  ShowLoaded(backend->GetPresentableCampaigns(), ++request);
}

Task<> GuildEventsListViewModel::ShowLoaded(Task<BackendResult<std::vector<GuildCampaignPresentableDto>>> loading,
                                            int64_t thisRequest) {
  const BackendResult<std::vector<GuildCampaignPresentableDto>> loaded = co_await loading;
  // Checked after the await, because another load may have begun in the meantime; this covers late
  // failures as well as late results.
  if (request != thisRequest) co_return;
  if (loaded.IsOk()) {
    OnLoadCompleted(loaded.Value());
  } else {
    OnLoadFailed(loaded.Error());
  }
}

void GuildEventsListViewModel::OnLoadCompleted(const std::vector<GuildCampaignPresentableDto>& items) {
  if (viewDestroyed) return;
  SetFlags(false, false, items.empty());
  // Old rows must go before the first OnItemAdded, or a reload would append to the previous list.
  OnItemsCleared();
  for (const GuildCampaignPresentableDto& campaign : items) {
    const auto item = MakeRef<GuildCampaignListItemViewModel>(campaign, &loadingOverlay.Get(), *localPlayerProvider,
                                                              *campaignsUIController, *timeProvider);
    // Campaigns that ended without the guild ever starting them get no row.
    if (item->DidMissChanceToStartForGuild()) continue;
    OnItemAdded(item);
  }
}

void GuildEventsListViewModel::OnLoadFailed(const ErrorData& error) {
  if (viewDestroyed) return;
  VortisanLogger::LogWarning("Could not list the guild's campaigns: " + error.message);
  // Rows from an earlier successful load are cleared, so the error is not shown together with
  // outdated campaigns.
  OnItemsCleared();
  SetFlags(false, true, false);
}

// ---- A row ----

void GuildCampaignListItemView::Bind(Binder& b) {
  b("button", button);
  b("titleText", titleText);
  b("timerLeftText", timerLeftText);
  b("timer", timer);
  b("stars", stars);
  b("background", background);
  b("comingSoonText", comingSoonText);
  b("comingSoonPlate", comingSoonPlate);
  b("areasClearedText", areasClearedText);
  b("areasClearedContainer", areasClearedContainer);
  b("notificationMark", notificationMark);
}

void GuildCampaignListItemView::OnCreated() {
  button->onClick.Add(this, &GuildCampaignListItemView::OnListItemPressed);
}

void GuildCampaignListItemView::Init(Ref<GuildCampaignListItemViewModel> value) {
  item = std::move(value);
  Refresh();
}

// Redraws the whole row from the model. It runs on Init and again when the timer calls back, which
// moves the row from one state to the next without reloading the list.
void GuildCampaignListItemView::Refresh() {
  if (!item) return;
  titleText->SetText(item->Title());
  stars->Init(item->Rank(), 0);
  const bool starting = item->State() == CampaignEventState::Starting;
  background->ShowBackground(item->Scenery(), starting);
  comingSoonPlate->SetActive(starting);
  button->SetInteractable(!starting);
  notificationMark->SetActive(item->ShouldNotifyUser());
  timerLeftText->SetText(item->TimerLabel());
  // The countdown shares ownership of the model it reads, while the callback holds the row weakly
  // and does nothing once the row is gone.
  timer->SetRefreshMethod([shown = item] { return shown->TimerRefreshMethod(); }, false,
                          [self = Weak(this)] {
                            if (self) self->Refresh();
                          });
  timer->SetTextActive(item->TimerRefreshMethod() > 0);
  // A campaign with no tiles to count hides the progress text; 3 of 12 cleared tiles reads "3/12".
  const bool showAreas = item->TotalTiles() >= 1;
  areasClearedContainer->SetActive(showAreas);
  if (showAreas) areasClearedText->SetText(Format(AREAS_CLEARED, item->CompletedTiles(), item->TotalTiles()));
}

void GuildCampaignListItemView::OnListItemPressed() {
  if (!item) return;
  // Missed campaigns are left out when the list loads, but one may end while its row is shown, so
  // the press checks again and explains instead of opening.
  if (item->DidMissChanceToStartForGuild()) {
    CharacterAlertDialog::LoadDefaultDialog(item->InaccessibleCampaignInstructions());
    return;
  }
  item->OnItemPressed();
}

// ---- The list ----

void GuildEventsListView::Bind(Binder& b) {
  b("loading", loading);
  b("error", error);
  b("emptyState", emptyState);
  b("container", container);
  b("rowTemplate", rowTemplate);
  b("OnRetry", &GuildEventsListView::OnRetry);
}

void GuildEventsListView::OnCreated() {
  // The handlers are attached here because OnEnabled starts a load, which raises OnDataChanged at
  // once to show the spinner.
  viewModel->OnDataChanged.Add(this, &GuildEventsListView::Refresh);
  viewModel->OnItemAdded.Add(this, &GuildEventsListView::AddItem);
  viewModel->OnItemsCleared.Add(this, &GuildEventsListView::Clear);
}

// Every enabling fetches the list anew, so returning to the tab refreshes it.
void GuildEventsListView::OnEnabled() { viewModel->OnViewEnable(); }

void GuildEventsListView::OnDestroyed() { viewModel->OnViewDestroyed(); }

void GuildEventsListView::Refresh() {
  loading->SetActive(viewModel->ShouldShowLoading());
  error->SetActive(viewModel->ShouldShowError());
  emptyState->SetActive(viewModel->ShouldShowEmptyState());
}

void GuildEventsListView::AddItem(Ref<GuildCampaignListItemViewModel> item) {
  // Rows are pooled: a new one is instantiated just when all existing ones are in use. After five
  // campaigns, a reload with three reuses the first three rows and leaves the other two hidden.
  if (shownRows >= rows.size()) rows.push_back(Instantiate<GuildCampaignListItemView>(rowTemplate, container));
  const Weak<GuildCampaignListItemView>& row = rows[shownRows++];
  row->Object().SetActive(true);
  row->Init(std::move(item));
}

// Hides the rows without destroying them. Resetting shownRows makes the next AddItem start again
// from the first row.
void GuildEventsListView::Clear() {
  for (const auto& row : rows) {
    if (row) row->Object().SetActive(false);
  }
  shownRows = 0;
}

}  // namespace velmora
