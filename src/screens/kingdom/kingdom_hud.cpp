/*
 * Runs the kingdom scene's HUD: it opens screens, centres the land on a building and keeps the new
 * mark on the play modes button. A screen can be asked for by an input waiting in
 * KingdomSceneMessage or by a signal on the scene's bus, and both meet in HandleInput. A building
 * to focus on is kept in structureToFocus until an Update that has the focusable objects. The view
 * model decides whether the play modes may open, and passes visits on as an event that refreshes
 * the mark.
 */
#include "screens/kingdom/kingdom_hud.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"

namespace velmora {

void KingdomScreenFocusableObjects::Bind(Binder& b) {
  Component::Bind(b);
  b("pinchableScrollRect", pinchableScrollRect);
  b("kingdomStructures", kingdomStructures);
}

void KingdomScreenFocusableObjects::FocusOnStructureIfPossible(KingdomStructureType structureType) {
  const auto index = static_cast<size_t>(structureType);
  // The list is indexed by the enum's value, so its order must follow KingdomStructureType. With 5
  // entries a value of 5 fails the range test and nothing moves; an empty slot ends the same way.
  if (index >= kingdomStructures.size() || !kingdomStructures[index] || !pinchableScrollRect) return;
  const Vector2 position = kingdomStructures[index]->WorldPosition();
  pinchableScrollRect->FocusOnChild({position.x, position.y, 0});
  // Once more after the layout's next pass, which may still move the land.
  pinchableScrollRect->FocusOnChild(kingdomStructures[index], 1);
}

void KingdomScreenHUDView::Bind(Binder& b) {
  Component::Bind(b);
  b("focusableObjects", focusableObjects);
  b.Optional("playmodesButtonNewIndciator", playmodesButtonNewIndciator);
  b("PlayModesTapped", &KingdomScreenHUDView::PlayModesTapped);
}

void KingdomScreenHUDView::OnEnabled() {
  Component::OnEnabled();
  UntilDisabled().Subscribe<KingdomSceneOpenScreenRequestedSignal>(*signalBus,
                                                                   &KingdomScreenHUDView::OnOpenScreenRequested);
  UntilDisabled().Subscribe<RequestFocusOnKingdomStructureSignal>(*signalBus, &KingdomScreenHUDView::OnFocusRequested);
  // The castle overview opens each time the popups of newly unlocked features are done.
  UntilDisabled().Subscribe<FeaturesFinishedUnlockingSignal>(*signalBus, &KingdomScreenHUDView::OnFeaturesUnlocked);
  UntilDisabled().Add(viewModel->onVisitPlaymode, &KingdomScreenHUDView::RefreshPlayModesIndicator);
  HandleInput();
  audioManager->PushKingdomSceneMusic();
  RefreshPlayModesIndicator();
  // A season that the player unlocked since the last look shows without a restart; its bubbles follow its update.
  // While a season is held, or one is being asked for (as at start-up), its end and that answer keep it current, and
  // asking once more would only top up the achievements again at each look.
  if (!seasonManager->HasActiveSeason() && !seasonManager->IsRefreshing()) (void)seasonManager->Refresh();
}

void KingdomScreenHUDView::OnDisabled() {
  // Matches the push in OnEnabled, one pop for each time the view was enabled.
  audioManager->PopKingdomSceneMusic();
  Component::OnDisabled();
}

// Requests only set structureToFocus, so of two that arrive between frames the later one wins.
// Without focusableObjects it waits; once they are there it is tried a single time and cleared,
// even when the type has no building.
void KingdomScreenHUDView::Update() {
  if (!structureToFocus || !focusableObjects) return;
  focusableObjects->FocusOnStructureIfPossible(*structureToFocus);
  structureToFocus.reset();
}

void KingdomScreenHUDView::HandleInput() {
  KingdomSceneMessage& message = *kingdomSceneMessage;
  if (!message.input) return;
  const KingdomSceneInputDto input = *message.input;
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  switch (input.screenToShow) {
    case KingdomScreenToShow::CastleOverview:
      if (screens) screens->ShowCastleScreen();
      break;
    case KingdomScreenToShow::TournamentsList:
      if (screens) screens->ShowArena();
      break;
    case KingdomScreenToShow::PlayModes:
      viewModel->DisplayPlayModes(true, input.playModeToFocus);
      break;
    default:
      break;
  }
  // Assigned for each input, whichever screen it names, and so replaces a focus that Update has
  // not served yet.
  structureToFocus = input.structureToFocus;
  message.MarkAsHandled();
}

void KingdomScreenHUDView::OnOpenScreenRequested(const KingdomSceneOpenScreenRequestedSignal& signal) {
  // Takes the place of an input still waiting in the message, then goes the same way as that one
  // would have.
  kingdomSceneMessage->input = KingdomSceneInputDto{.screenToShow = signal.screenToShow};
  HandleInput();
}

void KingdomScreenHUDView::OnFocusRequested(const RequestFocusOnKingdomStructureSignal& signal) {
  structureToFocus = signal.structureType;
}

void KingdomScreenHUDView::DisplayCastleOverview() {
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowCastleScreen();
}

void KingdomScreenHUDView::PlayModesTapped() { viewModel->DisplayPlayModes(false); }

void KingdomScreenHUDView::OnFeaturesUnlocked() {
  RefreshPlayModesIndicator();
  DisplayCastleOverview();
}

void KingdomScreenHUDView::RefreshPlayModesIndicator() {
  if (playmodesButtonNewIndciator) playmodesButtonNewIndciator->SetActive(viewModel->HasNewPlayModes());
}

// A visit travels from the play modes manager through this handler to onVisitPlaymode, on which
// the enabled view refreshes the mark.
void KingdomScreenHUDViewModel::Initialize() {
  playModesManager->onVisitedPlayMode.Add(this, &KingdomScreenHUDViewModel::OnVisitPlaymodeHandler);
}

void KingdomScreenHUDViewModel::Dispose() {
  playModesManager->onVisitedPlayMode.Remove(this, &KingdomScreenHUDViewModel::OnVisitPlaymodeHandler);
}

UnlockItemType KingdomScreenHUDViewModel::PlayModeItemTypeToUnlockable(PlayModeType itemType) {
  switch (itemType) {
    case PlayModeType::Campaigns:
    // Both modes open with one feature, so unlocking it can make two modes new at once.
    case PlayModeType::Challenges:
      return UnlockItemType::Campaigns;
    case PlayModeType::DedOvoArena:
      return UnlockItemType::DedOvoArena;
    case PlayModeType::Tournaments:
      return UnlockItemType::Tournaments;
    case PlayModeType::GuildStory:
      return UnlockItemType::GuildStory;
    case PlayModeType::GuildCampaigns:
      return UnlockItemType::GuildCampaigns;
    case PlayModeType::Ravezezo:
      return UnlockItemType::Ravezezo;
  }
  VortisanLogger::LogReportedError(Format("Unhandled itemType: {0}", static_cast<int32_t>(itemType)));
  return UnlockItemType::Campaigns;
}

bool KingdomScreenHUDViewModel::HasNewPlayModes() const {
  for (const PlayModeType mode : EnumValues<PlayModeType>()) {
    // Visits are kept per mode but unlocks per feature: with the campaigns' feature open and
    // Campaigns visited, an unvisited Challenges still gives true.
    if (playModesManager->DidVisitPlaymode(mode)) continue;
    if (unlockConditionsManager->IsUnlocked(PlayModeItemTypeToUnlockable(mode))) return true;
  }
  return false;
}

void KingdomScreenHUDViewModel::DisplayPlayModes(bool isFromBackButton, std::optional<PlayModeType> playModeToFocus) {
  // The stage must be complete at Normal. Once it is, a missing screens manager ends the call with
  // nothing shown and does not lead to the home scene.
  if (gameProgressManager->IsComplete(gameProgressManager->PlayModesUnlockStageId(), SagaDifficulty::Normal)) {
    if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowPlayModes(playModeToFocus);
    return;
  }
  // HandleInput passes true and PlayModesTapped false, so of these two only the tap goes on to
  // load the home scene, at the current story episode.
  if (isFromBackButton) return;
  (void)gameSceneManager->LoadHomeScene(
      HomeSceneInputDto{.screenToShow = HomeScreenToShow::None,
                        .stageIdToShow = "",
                        .episodeIdToShow = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story)},
      LoadingCanvasMode::ShowAndHideAuto);
}

}  // namespace velmora
