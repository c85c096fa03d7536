#pragma once

#include "core/di/inject.h"
#include "screens/home/hud/hud_view_model.h"

namespace velmora {

class HomeSceneInputHandler;

// What another scene asked the home scene to show: a stage's popup, the arena, or an episode. It acts once the
// story's map is on show, and only once.
class EpisodeScreenHUDViewModel : public HUDViewModel {
 public:
  EpisodeType GetEpisodeType() const override { return EpisodeType::Story; }
  void HandleInput() override;
  void DisplayArenaDialog();

 private:
  Inject<HomeSceneInputHandler> homeSceneInputHandler;
};

}  // namespace velmora
