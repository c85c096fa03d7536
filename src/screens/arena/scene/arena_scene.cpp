/*
 * Runs an arena scene: its set-up and clean-up, the title and map, and the structures that can be
 * tapped on that map. The scene message decides the arena for both the initializer and the HUD.
 * Each structure's view owns a view model, which looks up the mine and league by location and
 * raises onRefreshRequired when the mine's online data changes; the view then redraws from the
 * view model's getters. A tap starts EnterMineAfterRefresh, which reads the mine again, validates
 * it where needed and only then enters. The view must call Init before anything else on the view
 * model, and Dispose when it is destroyed.
 */
#include "screens/arena/scene/arena_scene.h"

#include <stdexcept>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_visit.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_mines_backend.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/player_data.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/arena/players/online_player_panel.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace {

constexpr char REJOIN[] = "My lord,\nwe need to join this league again";
constexpr char RETRY[] = "We couldn't enter\nright now my lord,\nlet's try again in a few seconds";

// The attack's cost is kept on the mine whenever the answer comes, also after the scene has gone.
Task<BackendResult<int32_t>> KeepingAttackCost(Task<BackendResult<int32_t>> validation, Ref<Mine> mine) {
  // Both parameters are taken by value, so the coroutine holds its own reference to the mine while
  // it waits. A failed answer leaves the earlier cost in place.
  BackendResult<int32_t> answer = co_await validation;
  if (answer.IsOk()) mine->attackEnergyCost = answer.Value();
  co_return answer;
}

}  // namespace

ArenaTypes DisplayedArena(const ArenaSceneMessage& message) {
  if (message.input) return message.input->arenaType;
  VortisanLogger::LogError("Missing intra scene message for ArenaScene");
  return ArenaTypes::GoldenVale;
}

// ---- The scene ----

ArenaTypes ArenaSceneInitializer::ArenaType() const { return DisplayedArena(*intraSceneMessage); }

void ArenaSceneInitializer::Initialize() {
  const ArenaTypes type = ArenaType();
  // The league is looked up for each map by its id, so every request carries the league belonging
  // to that map.
  for (const int32_t mapId : ArenaLeague::MapIdsForArenaType(type)) {
    backend->GetMapOnlineTileData(arena->GetLeague(ArenaLeague::ArenaTypeForMapID(mapId)), mapId);
  }
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer())
    ArenaVisit::Visit(*player, *playModesManager, type);
  // Must be saved before the next call overwrites it. With story episode 7 active and an arena
  // episode of 3, 7 is kept, 3 becomes active, and Dispose puts 7 back; in the other order 3 would
  // be restored.
  prevActiveEpisodeNumber = gameProgressManager->GetActiveEpisodeIndex(EpisodeType::Story);
  gameProgressManager->SetActiveEpisodeIndex(EpisodeType::Story,
                                             ArenaTypesExtensions::GetTavernLocation(type).episodeNumber);
}

void ArenaSceneInitializer::Dispose() {
  backend->StopMapRefresh();
  gameProgressManager->SetActiveEpisodeIndex(EpisodeType::Story, prevActiveEpisodeNumber);
}

// ---- The HUD ----

void ArenaScreenHudView::Bind(Binder& b) {
  b("mapContainer", mapContainer);
  b("arenaPrefabs", arenaPrefabs);
  b("titleText", titleText);
}

void ArenaScreenHudView::OnCreated() {
  Component::OnCreated();
  Refresh();
}

void ArenaScreenHudView::OnEnabled() {
  Component::OnEnabled();
  // Each enable pushes and each disable pops the same arena's music, so the two stay balanced as
  // long as the scene message keeps its arena.
  if (audioManager) audioManager->PushArenaMusic(DisplayedArena(*intraSceneMessage));
}

void ArenaScreenHudView::OnDisabled() {
  if (audioManager) audioManager->PopArenaMusic(DisplayedArena(*intraSceneMessage));
  Component::OnDisabled();
}

void ArenaScreenHudView::Refresh() {
  const ArenaTypes type = DisplayedArena(*intraSceneMessage);
  const auto index = static_cast<size_t>(type);
  // The old map goes first, so a repeated Refresh does not leave two maps in the container.
  if (view) view->Object().Destroy();
  // The arena's numeric value is the index into the templates: value 2 takes the third one. With
  // only two templates no map is made for it, but the title is still set.
  if (index < arenaPrefabs.size()) view = Instantiate<ArenaMapView>(arenaPrefabs[index], mapContainer);
  titleText->SetText(ArenaLeague::GetDisplayNameForLeague(type));
}

// ---- A structure ----

void ArenaStructureViewModel::Init(const OverworldLocation& at, Component& view) {
  signalBus->Subscribe<LoadSceneRequestedSignal>(this, &ArenaStructureViewModel::OnLoadSceneRequested);
  // Has to be set before GetMine, which looks the mine up by this location.
  location = at;
  host = &view;
  // The mine is kept so that Dispose removes the handler from the very object it was added to,
  // without a new lookup.
  subscribedMine = GetMine();
  if (subscribedMine) subscribedMine->onOnlineRelatedDataChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void ArenaStructureViewModel::Dispose() {
  if (signalBus)
    signalBus->TryUnsubscribe<LoadSceneRequestedSignal>(this, &ArenaStructureViewModel::OnLoadSceneRequested);
  if (subscribedMine) subscribedMine->onOnlineRelatedDataChanged.RemoveAll(this);
  subscribedMine = nullptr;
}

void ArenaStructureViewModel::OnLoadSceneRequested(const LoadSceneRequestedSignal& signal) {
  // Only these two load modes mark the scene as being left; other loads let a running entry go on.
  // The flag is not reset here, and EnterMineAfterRefresh tests it after each wait.
  if (signal.loadMode == GameSceneLoadMode::Single ||
      signal.loadMode == GameSceneLoadMode::AdditiveDeactivateOthersUnloadActive) {
    leavingScene = true;
  }
}

Ref<Mine> ArenaStructureViewModel::GetMine() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return nullptr;
  // A location without a mine arrives as out_of_range. It is logged and turned into null, so
  // callers need only a null check.
  try {
    return player->GetOrCreatePlayerMine(location);
  } catch (const std::out_of_range& missing) {
    VortisanLogger::LogError(missing.what());
    return nullptr;
  }
}

Ref<ArenaLeague> ArenaStructureViewModel::League() const {
  return arena->GetLeague(ArenaLeague::ArenaTypeForMapID(location.mapID));
}

std::string ArenaStructureViewModel::StructureSprite() const {
  const Ref<Mine> mine = GetMine();
  if (!mine) return "";
  // Outside the explore scenes, whose tile sprites are not loaded, the structure's own picture.
  const std::string sprite = AllTileTypes::Current().spriteForStructType(mine->MineType(), mine->Level());
  return sprite.empty() ? "structures/" + std::string(EnumName(mine->MineType())) : sprite;
}

std::string ArenaStructureViewModel::NotificationSprite() const {
  const Ref<Mine> mine = GetMine();
  // Only a contested mine gets a mark; the view hides the image for any other status.
  if (!mine || mine->Status() != MineStatus::Contested) return "";
  const std::string sprite = AllTileTypes::Current().spriteForNotification(TileHighlightType::BattleAvailable);
  return sprite.empty() ? "icons/symbols/swords" : sprite;
}

std::vector<Ref<Character>> ArenaStructureViewModel::CreateDisplayParty() const {
  const Ref<Mine> mine = GetMine();
  std::vector<Ref<Character>> party;
  if (!mine) return party;
  // The local player is passed as owner only for a mine of their own; heroes guarding other mines
  // get a null owner.
  const Ref<Player> owner = mine->IsPlayerOwned() ? localPlayerProvider->LocalPlayer() : Ref<Player>();
  for (const Ref<CharacterData>& defender : mine->DefendingCharacters()) {
    // Empty entries are skipped, so the party can be shorter than the list: three entries with one
    // null give two heroes.
    if (!defender) continue;
    // Raised on a copy: the record is the mine's, and goes back to the server as it came.
    auto hero = MakeRef<Character>(MakeRef<CharacterData>(*defender), false, owner, true);
    hero->EnsureMinimumStatsForDisplayOnly();
    party.push_back(std::move(hero));
  }
  return party;
}

std::vector<std::string> ArenaStructureViewModel::DefenderHeads() const {
  std::vector<std::string> heads;
  for (const Ref<Character>& defender : CreateDisplayParty()) {
    heads.push_back(RewardUtils::RewardToSprite(PlayerReward(RewardType::hero, 1, defender->BaseId(), 0)));
  }
  return heads;
}

void ArenaStructureViewModel::OnViewReady() {
  const Ref<Mine> mine = GetMine();
  const Ref<ArenaLeague> league = League();
  if (!mine || !league || !league->data || !league->data->cycle) return;
  // Bound by reference, so the assignment below writes into the mine's own record.
  std::string& cycleId = mine->MineData()->onlineCycleId;
  // A mine already stamped with the current cycle is not requested again. The new id is stored
  // before the request goes out, so a second call in the same cycle stops here.
  if (!cycleId.empty() && cycleId == league->data->cycle->id) return;
  cycleId = league->data->cycle->id;
  backend->RefreshMine(league, mine).StopWith(*this);
}

void ArenaStructureViewModel::ShowRejoinAlert(const Ref<ArenaLeague>& league, bool resetOnDismiss) {
  alertDialog = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, REJOIN);
  // Without resetOnDismiss the league data restarts at once, before the dialog is checked, so it
  // happens even if no dialog could be loaded. With it, the restart waits until the player closes
  // the alert.
  if (!resetOnDismiss) arena->RestartLocalPlayerDataForLeague(*league);
  if (!alertDialog) return;
  // The handler holds the view model weakly, since the dialog may be closed after the structure
  // has gone, but keeps the league alive.
  const Weak<ArenaStructureViewModel> self = this;
  alertDialog->onDismissed.Add(this, [self, league, resetOnDismiss] {
    if (!self) return;
    if (resetOnDismiss) self->arena->RestartLocalPlayerDataForLeague(*league);
    self->alertDialog = nullptr;
  });
}

void ArenaStructureViewModel::DisplayDialogAndRefreshMine(const Ref<Mine>& mine, const Ref<ArenaLeague>& league) {
  alertDialog = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, RETRY);
  if (!alertDialog) return;
  const Weak<ArenaStructureViewModel> self = this;
  alertDialog->onDismissed.Add(this, [self, mine, league] {
    if (!self) return;
    // The league is checked again on dismissal, because it may have become invalid while the
    // dialog was open.
    if (mine && league && league->IsDataValid()) self->backend->RefreshMine(league, mine).StopWith(*self);
    self->alertDialog = nullptr;
  });
}

// The mine and location are taken by value because the coroutine is suspended between steps and
// references to the caller's variables might not last.
Task<> ArenaStructureViewModel::EnterMineAfterRefresh(Ref<Mine> mine, OverworldLocation at) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (leavingScene || !player || !mine) co_return;
  // Records the latest structure tapped. If the player taps A and then B while A is still waiting,
  // A's run finds B here at the end and stops without entering.
  player->Data().currentEventLocation = at;

  const Ref<ArenaLeague> league = arena->GetLeague(at.mapID);
  if (!league || !league->IsDataValid()) {
    if (league) ShowRejoinAlert(league, false);
    co_return;
  }

  const Task<OnlineTile> refresh = backend->RefreshMine(league, mine);
  refresh.StopWith(*this);
  // The wait is bounded, so a request without an answer cannot hold the entry forever. A timeout
  // and a failed refresh are then treated alike, as no extended data.
  co_await WaitUntilWithTimeout([refresh] { return refresh.IsDone(); }, 30);
  if (leavingScene) co_return;
  const std::string extended = refresh.IsDone() && refresh.HasSucceeded() ? refresh.Get().extendedJson : "";
  const bool hasExtended = !extended.empty() && extended != "null";
  // Missing data stops the entry only when the mine has defenders; an unguarded mine goes on. The
  // text "null" counts as missing too, being how JSON writes an absent value.
  if (!hasExtended && !mine->DefendingCharacters().empty()) {
    VortisanLogger::LogWarning(Format("Expected extended data for mine but got null (Mine: {0}, Group: {1})",
                                      at.ToString(), league->GroupId()));
    DisplayDialogAndRefreshMine(mine, league);
    co_return;
  }

  std::optional<ErrorData> failure;
  // Only a locked mine of somebody else is validated. Any other mine reaches the steps below with
  // no failure set.
  if (!mine->IsPlayerOwned() && mine->Status() == MineStatus::Locked) {
    const auto validation = KeepingAttackCost(backend->ValidateMineBeforeMatch(*league, at, mine->GetOwnerId()), mine);
    co_await WaitUntilWithTimeout([validation] { return validation.IsDone(); }, 30);
    if (leavingScene) co_return;
    if (!validation.IsDone()) {
      failure = ErrorData{.message = "No answer"};
    } else if (const BackendResult<int32_t> answer = validation.Get(); !answer.IsOk()) {
      failure = answer.Error();
    }
  }
  // Cleared before the failure is handled, so every exit from here on leaves it false, while the
  // returns above leave it unchanged.
  mine->waitingForOnlineUpdates = false;

  if (failure) {
    switch (failure->funcResult) {
      case 1:
        ShowRejoinAlert(league, true);
        co_return;
      case 2:
        // The status is read again because it may have changed during the wait. A mine still
        // locked gets only a message; otherwise the retry dialog also refreshes the mine once
        // closed.
        if (mine->Status() == MineStatus::Locked) {
          alertDialog = alertDialogs->LoadDefaultDialog(
              IAlertDialogs::ADVISOR, "My lord, this " + ToLower(mine->DisplayName()) +
                                          " is currently locked and cannot be attacked. Try again later.");
        } else {
          DisplayDialogAndRefreshMine(mine, league);
        }
        co_return;
      case 3:
        // This result does not block the entry: control leaves the switch and goes on to the same
        // checks as after a successful validation.
        break;
      default:
        VortisanLogger::LogWarning("enterMineAfterRefresh - Reached default while handling error");
        DisplayDialogAndRefreshMine(mine, league);
        co_return;
    }
  }
  // Even an accepted entry stops here if some characters are incomplete; closing the dialog asks
  // for the mine again.
  if (mine->HasNonFullyLoadedCharacters()) {
    DisplayDialogAndRefreshMine(mine, league);
    co_return;
  }
  if (player->Data().currentEventLocation != at) co_return;
  if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) mines->PlayerEnteredMine(mine);
  // A second tap on this structure runs a way in of its own, which must not enter again; this one ends here too.
  if (host) host->StopAllRoutines();
}

// ---- Its view ----

void ArenaStructureView::Bind(Binder& b) {
  std::string at;
  b("location", at);
  // An empty text is not parsed, so the location keeps its default value.
  if (!at.empty()) location = OverworldLocation(at);
  b("structureImage", structureImage);
  b("onlinePlayerPanel", onlinePlayerPanel);
  b("notification", notification);
  b("defenders", defenders);
  b("OnStructureClickedHandler", &ArenaStructureView::OnStructureClickedHandler);
}

void ArenaStructureView::OnCreated() {
  Component::OnCreated();
  // Subscribes before Init, which ends by raising this event; the other way round the first
  // drawing would be missed.
  UntilDestroyed().Add(viewModel->onRefreshRequired, [this] { Refresh(); });
  viewModel->Init(location, *this);
}

void ArenaStructureView::OnStarted() { viewModel->OnViewReady(); }

void ArenaStructureView::OnDestroyed() {
  viewModel->Dispose();
  Component::OnDestroyed();
}

void ArenaStructureView::Refresh() {
  const Ref<Mine> mine = viewModel->GetMine();
  if (!mine) return;
  onlinePlayerPanel->LoadOwner(viewModel->League(), mine);
  const std::string mark = viewModel->NotificationSprite();
  notification->Object().SetActive(!mark.empty());
  if (!mark.empty()) notification->SetSprite(mark);
  structureImage->SetSprite(viewModel->StructureSprite());
  const std::vector<std::string> heads = viewModel->DefenderHeads();
  // Images and heads are matched by position. With five images and three heads, the first three
  // are shown and the last two hidden; heads beyond the number of images are dropped.
  for (size_t i = 0; i < defenders.size(); ++i) {
    defenders[i]->Object().SetActive(i < heads.size());
    if (i < heads.size()) defenders[i]->SetSprite(heads[i]);
  }
}

void ArenaStructureView::OnStructureClickedHandler() {
  const Ref<Mine> mine = viewModel->GetMine();
  if (!mine) return;
  // Each tap starts a routine of its own, without waiting for earlier ones. The Refresh below
  // redraws from the data at hand and does not wait for the server.
  StartRoutine(viewModel->EnterMineAfterRefresh(mine, location));
  viewModel->Refresh();
}

}  // namespace velmora
