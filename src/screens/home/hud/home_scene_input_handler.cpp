/*
 * Turns the request left for the home scene into signals or a call to open the arena. An episode
 * to load is signalled first, then the screen is handled.
 */
#include "screens/home/hud/home_scene_input_handler.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/maps_view/episode/episode_signals.h"

namespace velmora {

void HomeSceneInputHandler::HandleInput(EpisodeType hudEpisodeType, const std::function<void()>& openArenaScreen) {
  if (!homeSceneMessage->input) return;
  HomeSceneInputDto& input = *homeSceneMessage->input;
  // Both values are popped before any branch, so a later call cannot repeat them, even if this one
  // ends in an error.
  const HomeScreenToShow screen = input.PopScreenToShow();
  const int32_t episode = input.PopEpisodeIndexToShow();
  // A stage popup brings its own episode with it.
  if (screen != HomeScreenToShow::StagePopup && episode >= 0) {
    signalBus->Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = episode});
  }
  switch (screen) {
    case HomeScreenToShow::None:
      return;
    case HomeScreenToShow::StagePopup: {
      const std::optional<StageDescriptor> stage = episodeMapLookupService->GetDescriptorByStageId(input.stageIdToShow);
      if (!stage) {
        VortisanLogger::LogError("Tried to show a stage popup which does not have a descriptor.");
        return;
      }
      signalBus->Fire(RequestOpenStagePopupInfoSignal{hudEpisodeType, stage->episodeNumber, input.stageIdToShow});
      return;
    }
    case HomeScreenToShow::ArenaScreen:
      if (openArenaScreen) openArenaScreen();
      return;
  }
  // Each case returns, so only a value outside the enum gets here.
  throw std::out_of_range("Unhandled screenToShow enum value!");
}

}  // namespace velmora
