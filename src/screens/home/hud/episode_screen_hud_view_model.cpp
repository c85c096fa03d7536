#include "screens/home/hud/episode_screen_hud_view_model.h"

#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/enums/episode_type.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void EpisodeScreenHUDViewModel::HandleInput() {
  std::optional<HomeSceneInputDto>& input = homeSceneMessage->input;
  if (!input) return;
  const HomeScreenToShow screen = input->PopScreenToShow();
  const int32_t episode = input->PopEpisodeIndexToShow();
  if (screen != HomeScreenToShow::StagePopup && episode >= 0) {
    signalBus->Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = episode});
  }
  switch (screen) {
    case HomeScreenToShow::None:
      return;
    case HomeScreenToShow::StagePopup: {
      const auto descriptor = episodeMapLookupService->GetDescriptorByStageId(input->stageIdToShow);
      if (!descriptor) {
        VortisanLogger::LogError("Tried to show a stage popup which does not have a descriptor.");
        return;
      }
      signalBus->Fire(RequestOpenStagePopupInfoSignal{.episodeType = EpisodeType::Story,
                                                      .episodeNumber = descriptor->episodeNumber,
                                                      .stageId = input->stageIdToShow});
      return;
    }
    case HomeScreenToShow::ArenaScreen:
      DisplayArenaDialog();
      return;
  }
  throw std::out_of_range(Format("{0}: Unhandled screenToShow enum value!", static_cast<int32_t>(screen)));
}

void EpisodeScreenHUDViewModel::DisplayArenaDialog() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowArena();
}

}  // namespace velmora
