#include "app/arena_screens.h"

#include "core/async/waits.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

Task<> ArenaScreens::PlayCutscene(std::string sceneName) {
  // An arena without an arrival scene of its own is entered at once.
  if (!assets->HasScene(sceneName)) co_return;
  co_await gameScenes->LoadCutscene(sceneName, {});
  co_await WaitUntil([this, sceneName] {
    const auto active = scenes->ActiveScene();
    return active && active->Name() != sceneName;
  });
}

void ArenaScreens::GoHomeIfSceneLoaded(const std::string& sceneName) {
  if (scenes->IsLoaded(sceneName)) gameScenes->LoadHomeScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto);
}

void ArenaScreens::BlockPlayerFromPlaying(const std::string& reason) {
  blockReason = reason;
  ReopenBlock();
}

// The player cannot get past it: however it is closed, it comes back.
void ArenaScreens::ReopenBlock() {
  if (const auto dialog = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, blockReason)) {
    dialog->onDismissed.Add(this, &ArenaScreens::ReopenBlock);
  }
}

}  // namespace velmora
