#pragma once

#include "game/maps/explore/i_explore_screens.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/scenes/scene_names.h"

namespace velmora {

struct ExploreSceneInputDto;

VELMORA_ENUM(GameSceneLoadMode, Single = 0, AdditiveDeactivateOthers = 1, AdditiveDeactivateOthersUnloadActive = 2,
             Additive = 3, SingleReload = 4);
VELMORA_ENUM(LoadingCanvasMode, DontShow = 0, ShowAndHideAuto = 1, ShowAndHideManually = 2);

// On the project bus, just before a load begins.
struct LoadSceneRequestedSignal {
  std::string sceneName;
  GameSceneLoadMode loadMode = GameSceneLoadMode::Single;
};

// On the project bus: the scene that the screen standing now will most likely load next, for what that scene shows
// first to be made meanwhile. It loads nothing.
struct SceneComingSignal {
  std::string sceneName;
  // The story's episode that home will open on, where the screen before it knows it before the game does, as the
  // title offering Continue knows it from the save on the device; -1 where the game's own progress tells.
  int32_t storyEpisode = -1;
};

// Gives the scene's container, or nothing when the load failed.
using GameSceneLoad = Task<Weak<Container>>;

// Loads the game's named scenes, and hands each its input through its message.
class IGameSceneManager : public IExploreSceneNavigator {
 public:
  virtual void LoadSplashScene(GameSceneLoadMode mode) = 0;
  virtual void LoadBattleScene(GameSceneLoadMode mode) = 0;
  // These five close all screens first.
  virtual GameSceneLoad LoadExploreScene(Ref<ExploreSceneInputDto> input) = 0;
  virtual GameSceneLoad LoadHomeScene(std::optional<HomeSceneInputDto> input, LoadingCanvasMode canvasMode,
                                      SceneProgressCallback onProgress = {}, bool forceReloadScene = false) = 0;
  virtual GameSceneLoad LoadKingdomScene(std::optional<KingdomSceneInputDto> input, LoadingCanvasMode canvasMode,
                                         SceneProgressCallback onProgress = {}, bool forceReloadScene = false) = 0;
  virtual GameSceneLoad LoadArenaScene(ArenaSceneInputDto input) = 0;
  virtual GameSceneLoad LoadGuildScene(GuildSceneInputDto input, bool forceReloadScene = false) = 0;
  virtual GameSceneLoad LoadCutscene(std::string sceneName, CutsceneMessageInputDto input) = 0;
  virtual GameSceneLoad LoadScene(std::string sceneName, GameSceneLoadMode mode, LoadingCanvasMode canvasMode,
                                  SceneProgressCallback onProgress = {}) = 0;
  // Shows again what that scene's load had hidden.
  virtual Task<> UnloadScene(std::string sceneName) = 0;
  // Has the pictures of what that scene's load had hidden made again on other cores, before the scene unloads and
  // shows it: they were let go of while it was hidden.
  virtual void ForeseeUnderlying(const std::string& /*sceneName*/) {}
};

}  // namespace velmora
