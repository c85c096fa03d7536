/*
 * Moves the game between its scenes: the loads that carry data take an input of that scene's own
 * type, and general calls load or unload a scene by name. Below it sit three layers, the
 * navigation service with its queue of requests, the wrapper over the engine's scenes, and the
 * engine's scene manager itself. State kept between calls is the record of objects switched off
 * under an additive scene, keyed by that scene's name.
 */
#pragma once

#include <map>

#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/navigation/runtime_scene_manager.h"

namespace velmora {

// These declarations are enough for the Inject members below; a source file that calls through one
// of them needs the full header.
class IAlertDialogs;
class IExploreDtoPreprocessor;
class IFirebaseStateProvider;
class ILoadingProgressOverlay;
class IProjectContextSignalBus;
class ISaveGameService;
class IScreensStackManager;
struct ExploreSceneMessage;

class GameSceneManager : public IGameSceneManager, public IInitializable, public Tracked {
 public:
  void Initialize() override;

  void LoadSplashScene(GameSceneLoadMode mode) override;
  void LoadBattleScene(GameSceneLoadMode mode) override;
  GameSceneLoad LoadExploreScene(Ref<ExploreSceneInputDto> input) override;
  // Default arguments of a virtual method come from the static type of the call, so these must
  // stay equal to the ones in IGameSceneManager.
  GameSceneLoad LoadHomeScene(std::optional<HomeSceneInputDto> input, LoadingCanvasMode canvasMode,
                              SceneProgressCallback onProgress = {}, bool forceReloadScene = false) override;
  GameSceneLoad LoadKingdomScene(std::optional<KingdomSceneInputDto> input, LoadingCanvasMode canvasMode,
                                 SceneProgressCallback onProgress = {}, bool forceReloadScene = false) override;
  GameSceneLoad LoadArenaScene(ArenaSceneInputDto input) override;
  GameSceneLoad LoadGuildScene(GuildSceneInputDto input, bool forceReloadScene = false) override;
  GameSceneLoad LoadCutscene(std::string sceneName, CutsceneMessageInputDto input) override;
  GameSceneLoad LoadScene(std::string sceneName, GameSceneLoadMode mode, LoadingCanvasMode canvasMode,
                          SceneProgressCallback onProgress = {}) override;
  // The name is taken by value because a coroutine that suspends keeps only the reference of a
  // reference parameter, and the caller's string may be gone by then.
  Task<> UnloadScene(std::string sceneName) override;
  void ForeseeUnderlying(const std::string& sceneName) override;
  void NavigateToSceneByEpisodeType(EpisodeType episodeType, Ref<ExploreSceneOutputDto> output,
                                    bool forceReloadScene) override;
  void LoadSceneWithoutLoadingCanvas(const std::string& sceneName) override;

 private:
  Task<> ReturnToGuildScene(bool forceReloadScene);
  Task<> UnloadActiveSceneFor(std::string successor);
  void DeactivateObjectsInAllScenes(const std::string& additiveSceneName);
  // Pairs with DeactivateObjectsInAllScenes through hiddenObjects, so both must be given the same
  // scene name. The entries are weak and do not keep a hidden object alive when its own scene
  // goes.
  void ReActivateUnderlyingSceneObjects(const std::string& unloadedSceneName);

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<CutsceneMessage> cutsceneMessage;
  Inject<ArenaSceneMessage> arenaSceneMessage;
  Inject<GuildSceneMessage> guildSceneMessage;
  Inject<HomeSceneMessage> homeSceneMessage;
  Inject<KingdomSceneMessage> kingdomSceneMessage;
  Inject<IAlertDialogs> alertDialogs;
  Inject<IExploreDtoPreprocessor> exploreDtoPreprocessor;
  Inject<IFirebaseStateProvider> backendState;
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ISaveGameService> saveGameService;
  // A load started here or through engineScenes bypasses the navigation service's queue and leaves
  // no container in its map, so that service's IsSceneLoaded does not report the scene.
  Inject<ISceneManager> sceneManager;
  Inject<engine::SceneManager> engineScenes;
  Inject<ISceneNavigationService> sceneNavigationService;
  Inject<IScreensStackManager> screensStackManager;
  // By an additive scene's name: the objects of other scenes that were switched off for it.
  std::map<std::string, std::vector<Weak<engine::SceneObject>>> hiddenObjects;
};

}  // namespace velmora
