/*
 * Fills two lists of finished competitions, tournaments and live events, and opens the board of
 * the one that is pressed. When a list is enabled it asks HistoricCompetitions for the finished
 * data, hides its cells, and loads as many as it has entries for. The league and event objects
 * made for the cells are kept by the view and found again by group on later openings. A press
 * travels from the cell through its stored callback to the view, which checks that boards can be
 * shown before it hands the board to MapScreensManager.
 */
#include "screens/arena/leaderboards/historic_stats_views.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/historic_competitions.h"
#include "game/backend/i_leaderboards_backend.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/player.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

constexpr char UNAVAILABLE_TEXT[] = "My lord, This leaderboard is unavailable at this time";

}  // namespace

// ---- A cell ----

void HistoricLeaderboardCell::Bind(Binder& b) {
  b("title", title);
  b("subTitle", subTitle);
  b("LeaderboardPressed", &HistoricLeaderboardCell::LeaderboardPressed);
}

void HistoricLeaderboardCell::Init(const Ref<ArenaHistoricLeague>& league, velmora::LeaderboardPressed onPress) {
  const int32_t days = HistoricCompetitions::DaysSinceEnd(league->CycleEndLocalTime(), timeProvider->Now());
  Init(league, days, league->DisplayName(), std::move(onPress));
}

void HistoricLeaderboardCell::Init(const Ref<LiveEvent>& event, velmora::LeaderboardPressed onPress) {
  // An event stores its end as a timestamp, so it is turned into local time first; the days are
  // then counted from the same kind of value as a league's CycleEndLocalTime.
  const int32_t days =
      HistoricCompetitions::DaysSinceEnd(LocalTimeFromTimestamp(event->data->endTime), timeProvider->Now());
  Init(event, days, event->DisplayName(), std::move(onPress));
}

void HistoricLeaderboardCell::Init(const Ref<GeneralArenaLeaderboard>& leaderboard, int32_t days,
                                   const std::string& displayName, velmora::LeaderboardPressed onPress) {
  // Callback and board are replaced together, so a cell that is loaded again cannot send its old
  // board to the new callback.
  onLeaderboardPressed = std::move(onPress);
  historicData = leaderboard;
  title->SetText(displayName);
  subTitle->SetText(HistoricCompetitions::EndedText(days));
  // Undoes HideCells for this cell; cells that get no entry stay hidden.
  SetActive(true);
}

void HistoricLeaderboardCell::LeaderboardPressed() {
  if (onLeaderboardPressed && historicData) onLeaderboardPressed(historicData);
}

// ---- What both lists share ----

void HistoricStatsView::Bind(Binder& b) {
  b("historicLeaderboardCells", historicLeaderboardCells);
  b("emptyStateText", emptyStateText);
}

void HistoricStatsView::HideCells() {
  for (const Weak<HistoricLeaderboardCell>& cell : historicLeaderboardCells) cell->SetActive(false);
}

bool HistoricStatsView::CanShowBoards() {
  // A missing gameFlow counts as offline: the player gets the dialog and the caller must stop.
  if (gameFlow && gameFlow->AllowOnlineInteractions()) return true;
  CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, UNAVAILABLE_TEXT);
  return false;
}

void HistoricStatsView::ShowLeaderboard(const Ref<GeneralArenaLeaderboard>& board) {
  // In a scene without a MapScreensManager the press does nothing.
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) screens->ShowLeaderboard(board);
}

// ---- The tournaments ----

void HistoricPvPStatsView::OnEnabled() {
  HistoricStatsView::OnEnabled();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const std::vector<Ref<ArenaLeagueData>> finished =
      player ? HistoricCompetitions::FinishedLeagues(player->Data(), *timeProvider)
             : std::vector<Ref<ArenaLeagueData>>();
  HideCells();
  // The cells store the callback, so it holds the view weakly and does nothing once the view is
  // gone.
  const Weak<HistoricPvPStatsView> self = this;
  // Stops at the shorter of the two: with 7 finished leagues and 5 cells, the first 5 are shown in
  // the order FinishedLeagues gave them.
  for (size_t i = 0; i < finished.size() && i < historicLeaderboardCells.size(); ++i) {
    // A league already made for this group is used again, so opening the list anew does not add a
    // second object for it.
    Ref<ArenaHistoricLeague> league =
        Find(loadedLeagues, [&](const auto& known) { return known->data->group == finished[i]->group; });
    if (!league) league = loadedLeagues.emplace_back(MakeRef<ArenaHistoricLeague>(finished[i]));
    historicLeaderboardCells[i]->Init(league, [self](const Ref<GeneralArenaLeaderboard>& board) {
      if (self) self->OnLeaderboardPressed(board);
    });
  }
  // Also shown when there is no local player, as the list is then empty.
  emptyStateText->SetText(finished.empty() ? "No tournaments completed" : "");
}

void HistoricPvPStatsView::OnLeaderboardPressed(const Ref<GeneralArenaLeaderboard>& board) {
  if (!CanShowBoards()) return;
  // The status refresh belongs to ArenaLeague, not to the general board, hence the cast; a board
  // of another type is shown without it.
  if (auto* league = dynamic_cast<ArenaLeague*>(board.Get())) league->RefreshLeagueStatus();
  ShowLeaderboard(board);
}

// ---- The events ----

void HistoricEventsStatsView::OnEnabled() {
  HistoricStatsView::OnEnabled();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const std::vector<Ref<LiveEventData>> finished =
      player ? HistoricCompetitions::FinishedEvents(player->Data(), *timeProvider) : std::vector<Ref<LiveEventData>>();
  HideCells();
  const Weak<HistoricEventsStatsView> self = this;
  for (size_t i = 0; i < finished.size() && i < historicLeaderboardCells.size(); ++i) {
    Ref<LiveEvent> event =
        Find(loadedEvents, [&](const auto& known) { return known->data->groupId == finished[i]->groupId; });
    if (!event) event = loadedEvents.emplace_back(MakeRef<LiveEvent>(finished[i]));
    historicLeaderboardCells[i]->Init(event, [self](const Ref<GeneralArenaLeaderboard>& board) {
      if (self) self->OnLeaderboardPressed(board);
    });
  }
  emptyStateText->SetText(finished.empty() ? "No events completed" : "");
}

void HistoricEventsStatsView::OnDisabled() {
  for (const Ref<LiveEvent>& event : loadedEvents) {
    event->StopListeningToLeaderboardUpdates();
    event->Dispose();
  }
  HistoricStatsView::OnDisabled();
}

void HistoricEventsStatsView::OnLeaderboardPressed(const Ref<GeneralArenaLeaderboard>& board) {
  // Compared by identity, to get back from the general board to the LiveEvent that this view owns.
  // A board that is not in the list is ignored before any dialog appears.
  const Ref<LiveEvent> event = Find(loadedEvents, [&](const auto& known) { return known == board; });
  if (!event) return;
  if (!CanShowBoards()) return;
  if (!Contains(listeningToEvents, event)) {
    listeningToEvents.push_back(event);
    event->ListenToLeaderboardUpdates();
    StartRoutine(LoadLeaderboard(event));
  }
  currentlyPresentedLiveEvent = event;
  ShowLeaderboard(board);
}

// The event is taken by value: the coroutine's frame then holds its own reference while it waits
// for the backend.
Task<> HistoricEventsStatsView::LoadLeaderboard(Ref<LiveEvent> event) {
  if (co_await backend->LoadEventLeaderboard(*event)) CancelableReloadScreenData();
}

void HistoricEventsStatsView::CancelableReloadScreenData() {
  // Presenting is cleared below, so a repeated call finds nothing to stop and returns here.
  if (!currentlyPresentedLiveEvent) return;
  currentlyPresentedLiveEvent->StopListeningToLeaderboardUpdates();
  currentlyPresentedLiveEvent = nullptr;
}

}  // namespace velmora
