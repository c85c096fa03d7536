/*
 * Turns a stage popup request from the scene's bus into a scene load, handing the stage's id to
 * the scene that will show it. Requests are heard from Initialize until Dispose.
 */
#include "screens/maps_view/episode/requests/stage_popup_requests.h"

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/data/enums/unhandled_value.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/ui/map_screens/stage_popup_signals.h"

namespace velmora {

void StagePopupRequestForwarder::Initialize() {
  signalBus->Subscribe<RequestOpenStagePopupInfoSignal>(this, &StagePopupRequestForwarder::OnRequestOpenStagePopupInfo);
}

void StagePopupRequestForwarder::Dispose() {
  signalBus->TryUnsubscribe<RequestOpenStagePopupInfoSignal>(this,
                                                             &StagePopupRequestForwarder::OnRequestOpenStagePopupInfo);
}

void StagePopupRequestForwarder::OnRequestOpenStagePopupInfo(const RequestOpenStagePopupInfoSignal& signal) {
  // This scene's own map has the request already, from the same bus.
  if (servedHere == signal.episodeType) return;
  switch (signal.episodeType) {
    case EpisodeType::Story:
      gameSceneManager->LoadHomeScene(
          HomeSceneInputDto{.screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = signal.stageId},
          LoadingCanvasMode::ShowAndHideAuto);
      return;
    case EpisodeType::Guild:
      // The guild's scene opens the stage's popup once its map stands.
      gameSceneManager->LoadGuildScene(
          GuildSceneInputDto{.stageIdToShow = signal.stageId, .episodeNumberToShow = signal.episodeNumber});
      return;
  }
  // Both cases return, so only a value outside them gets here.
  ThrowUnhandledValue("episodeType", signal.episodeType);
}

}  // namespace velmora
