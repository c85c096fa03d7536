/*
 * Passes the home scene's pending request to the shared input handler as a Story request, with
 * opening the arena as the callback.
 */
#include "screens/home/hud/episode_screen_hud_view_model.h"

#include "screens/home/hud/home_scene_input_handler.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void EpisodeScreenHUDViewModel::HandleInput() {
  homeSceneInputHandler->HandleInput(EpisodeType::Story, [this] { DisplayArenaDialog(); });
}

void EpisodeScreenHUDViewModel::DisplayArenaDialog() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowArena();
}

}  // namespace velmora
