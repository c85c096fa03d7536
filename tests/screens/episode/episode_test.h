/*
 * Gives the episode tests their shared tools: a listener that collects signals, a scene manager
 * that records instead of loading, and a fixture with a small saga and a scene container. A test
 * creates the object under test with InScene, acts on it or on the bus, then reads the collected
 * signals, the call log and the saved inputs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "support/fakes/call_log.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

// Keeps every signal of one type that a bus carries.
template <class Signal>
class Heard : public Tracked {
 public:
  // Hears only what is fired after it is constructed. The callback holds this object's address, so
  // a Heard must stay where it was made.
  explicit Heard(ISignalBus& bus) {
    bus.Subscribe<Signal>(this, [this](const Signal& signal) { signals.push_back(signal); });
  }
  std::vector<Signal> signals;
};

// Records the scenes asked for, and loads none.
class RecordingSceneManager : public IGameSceneManager, public CallLog {
 public:
  void LoadSplashScene(GameSceneLoadMode) override { Record("LoadSplashScene"); }
  void LoadBattleScene(GameSceneLoadMode) override { Record("LoadBattleScene"); }
  GameSceneLoad LoadExploreScene(Ref<ExploreSceneInputDto> input) override;
  GameSceneLoad LoadHomeScene(std::optional<HomeSceneInputDto> input, LoadingCanvasMode canvasMode,
                              SceneProgressCallback = {}, bool = false) override;
  GameSceneLoad LoadKingdomScene(std::optional<KingdomSceneInputDto>, LoadingCanvasMode, SceneProgressCallback = {},
                                 bool = false) override;
  GameSceneLoad LoadArenaScene(ArenaSceneInputDto) override;
  GameSceneLoad LoadGuildScene(GuildSceneInputDto, bool = false) override;
  GameSceneLoad LoadCutscene(std::string sceneName, CutsceneMessageInputDto) override;
  GameSceneLoad LoadScene(std::string sceneName, GameSceneLoadMode, LoadingCanvasMode,
                          SceneProgressCallback = {}) override;
  // This and the two overrides below leave no trace in the log, so a test cannot tell from it that
  // they were called.
  Task<> UnloadScene(std::string) override { return {}; }
  void NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto>, bool) override {}
  void LoadSceneWithoutLoadingCanvas(const std::string&) override {}

  // Each holds the input of the latest load of its scene, and is empty until there is one.
  std::optional<HomeSceneInputDto> homeInput;
  std::optional<GuildSceneInputDto> guildInput;
  Ref<ExploreSceneInputDto> exploreInput;
};

// A story of five episodes of stages "N-1" to "N-3", with a side stage "N-2a"; a guild of two such episodes
// ("GN-1"...). A new player is loaded, and a scene container stands below the project's.
class EpisodeTest : public TestGame {
 protected:
  // Episodes are numbered from 0, so the last of the story is 4.
  static constexpr int32_t EPISODES = 5;

  EpisodeTest();
  void SetUp() override;

  // Follows the session's pointer without a check; valid once SetUp has started a new game.
  Player& LocalPlayer() { return *Get<FakeSession>().LocalPlayer(); }
  IGameProgressManager& Progress() { return Get<IGameProgressManager>(); }
  FakeAnalyticsManager& Analytics() { return Get<FakeAnalyticsManager>(); }
  RecordingSceneManager& Scenes() { return *scenes; }
  Ref<Character> Recruit(int32_t baseId);
  void Complete(const std::string& stageId, StarsFlags stars = StarsFlags::StageCompleted,
                EpisodeType type = EpisodeType::Story);
  void CompleteEpisode(int32_t number);

  template <class T, class... Args>
  Ref<T> InScene(Args&&... args) {
    // Makes a new object on each call, with the scene's bus within its reach and the project's
    // bindings behind it.
    return scene->Create<T>(std::forward<Args>(args)...);
  }
  Ref<RecordingSceneManager> scenes;
  // Made in SetUp with the base's container as its parent. As a member of the derived class it is
  // destroyed before that parent.
  std::unique_ptr<Container> scene;
};

}  // namespace velmora
