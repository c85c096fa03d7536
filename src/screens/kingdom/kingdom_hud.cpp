#include "screens/kingdom/kingdom_hud.h"

#include "core/signals/signal_bus.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "screens/maps_view/episode/camera/pinchable_scroll_rect.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void KingdomScreenFocusableObjects::Bind(Binder& b) {
  Component::Bind(b);
  b("pinchableScrollRect", pinchableScrollRect);
  b("kingdomStructures", kingdomStructures);
}

void KingdomScreenFocusableObjects::FocusOnStructureIfPossible(KingdomStructureType structureType) {
  const auto index = static_cast<size_t>(structureType);
  if (index >= kingdomStructures.size() || !kingdomStructures[index] || !pinchableScrollRect) return;
  const Vector2 position = kingdomStructures[index]->WorldPosition();
  pinchableScrollRect->FocusOnChild({position.x, position.y, 0});
}

void KingdomScreenHUDView::Bind(Binder& b) {
  Component::Bind(b);
  b("focusableObjects", focusableObjects);
  b("PlayModesTapped", &KingdomScreenHUDView::PlayModesTapped);
}

void KingdomScreenHUDView::OnEnabled() {
  Component::OnEnabled();
  signalBus->Subscribe<KingdomSceneOpenScreenRequestedSignal>(this, &KingdomScreenHUDView::OnOpenScreenRequested);
  signalBus->Subscribe<RequestFocusOnKingdomStructureSignal>(this, &KingdomScreenHUDView::OnFocusRequested);
  // The castle overview opens each time the popups of newly unlocked features are done.
  signalBus->Subscribe<FeaturesFinishedUnlockingSignal>(this, &KingdomScreenHUDView::DisplayCastleOverview);
  HandleInput();
  audioManager->PushKingdomSceneMusic();
}

void KingdomScreenHUDView::OnDisabled() {
  signalBus->TryUnsubscribe<KingdomSceneOpenScreenRequestedSignal>(this, &KingdomScreenHUDView::OnOpenScreenRequested);
  signalBus->TryUnsubscribe<RequestFocusOnKingdomStructureSignal>(this, &KingdomScreenHUDView::OnFocusRequested);
  signalBus->TryUnsubscribe<FeaturesFinishedUnlockingSignal>(this, &KingdomScreenHUDView::DisplayCastleOverview);
  audioManager->PopKingdomSceneMusic();
  Component::OnDisabled();
}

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
      DisplayPlayModes(true);
      break;
    default:
      break;
  }
  structureToFocus = input.structureToFocus;
  message.MarkAsHandled();
}

void KingdomScreenHUDView::OnOpenScreenRequested(const KingdomSceneOpenScreenRequestedSignal& signal) {
  kingdomSceneMessage->input = KingdomSceneInputDto{.screenToShow = signal.screenToShow};
  HandleInput();
}

void KingdomScreenHUDView::OnFocusRequested(const RequestFocusOnKingdomStructureSignal& signal) {
  structureToFocus = signal.structureType;
}

void KingdomScreenHUDView::DisplayCastleOverview() {
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowCastleScreen();
}

void KingdomScreenHUDView::DisplayPlayModes(bool isFromBackButton) {
  if (gameProgressManager->IsComplete(gameProgressManager->PlayModesUnlockStageId(), SagaDifficulty::Normal)) {
    if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowPlayModes();
    return;
  }
  // Before the play modes open, an input that asks for them is dropped, and the button leads back to the story.
  if (isFromBackButton) return;
  (void)gameSceneManager->LoadHomeScene(
      HomeSceneInputDto{.screenToShow = HomeScreenToShow::None,
                        .stageIdToShow = "",
                        .episodeIdToShow = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story)},
      LoadingCanvasMode::ShowAndHideAuto);
}

}  // namespace velmora
