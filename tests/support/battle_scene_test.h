#pragma once

#include "engine/geometry/rect.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "support/battle_test.h"

namespace velmora {

namespace engine {
class Engine;
}  // namespace engine
class HeroVisuals;
class TileVisuals;

// Loads and unloads scenes in place of the game's navigation, and counts what it was asked.
class FakeGameSceneManager : public IGameSceneManager {
 public:
  explicit FakeGameSceneManager(engine::SceneManager& scenes) : scenes(scenes) {}

  void NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto>, bool) override {}
  void LoadSceneWithoutLoadingCanvas(const std::string&) override {}
  void LoadSplashScene(GameSceneLoadMode) override {}
  void LoadBattleScene(GameSceneLoadMode) override {
    ++battleLoads;
    scenes.Load(BATTLE_SCENE, {.mode = engine::LoadSceneMode::Additive});
  }
  GameSceneLoad LoadExploreScene(Ref<ExploreSceneInputDto>) override { co_return nullptr; }
  GameSceneLoad LoadHomeScene(std::optional<HomeSceneInputDto>, LoadingCanvasMode, SceneProgressCallback,
                              bool) override {
    co_return nullptr;
  }
  GameSceneLoad LoadKingdomScene(std::optional<KingdomSceneInputDto>, LoadingCanvasMode, SceneProgressCallback,
                                 bool) override {
    co_return nullptr;
  }
  GameSceneLoad LoadArenaScene(ArenaSceneInputDto) override { co_return nullptr; }
  GameSceneLoad LoadGuildScene(GuildSceneInputDto, bool) override { co_return nullptr; }
  GameSceneLoad LoadCutscene(std::string, CutsceneMessageInputDto) override { co_return nullptr; }
  // Over the others, such as the battle's own transition and effects.
  GameSceneLoad LoadScene(std::string sceneName, GameSceneLoadMode, LoadingCanvasMode, SceneProgressCallback) override {
    loadedByName.push_back(sceneName);
    co_return &scenes.Load(sceneName, {.mode = engine::LoadSceneMode::Additive})->GetContainer();
  }
  Task<> UnloadScene(std::string sceneName) override {
    ++unloads;
    scenes.Unload(sceneName);
    co_return;
  }

  engine::SceneManager& scenes;
  int battleLoads = 0;
  int unloads = 0;
  std::vector<std::string> loadedByName;
};

// Battles of made-to-order heroes, played in the real battle scene with no window.
class BattleSceneTest : public BattleTest {
 protected:
  BattleSceneTest();
  void SetUp() override;

  // Starts the staged battle through the orchestration, which loads the scene.
  BattleManager& Show();
  BattleManager* Manager() const;
  // Runs frames until the battle waits for an order of ours, or is over.
  bool RunUntilOurTurn(double seconds = 30);
  // At the middle of the hex, or `offset` world units from it.
  void TapHex(OffsetCoord cell, Vector2 offset = {});
  // The tile that a press there reaches through the real hit test: the hex under the finger, or where a hero's figure
  // stands over it, the hex that the hero stands on. None where the press reaches no hex.
  Weak<TileVisuals> TileReachedAt(Vector2 screenPoint);
  void RunUntilOver(double seconds = 600);
  // Runs frames, ten seconds at the most, until the battle is over or its scene gone, failing on the first frame at
  // which the battle is over and `hidden` still shows; answers whether the battle ended.
  bool RunUntilOverWithHidden(const Weak<SceneObject>& hidden);

  FakeGameSceneManager* sceneManager = nullptr;
  std::vector<BattleInfoResult> reported;
  Tracked subscriptions;
};

// Where a figure's pictures reach on the screen, shadows and bars aside.
Rect FigureRect(engine::Engine& screen, const HeroVisuals& view);

// The rewards that lie on the battle's board: the reward figures shown in its scene.
size_t RewardsOnTheBoard(const BattleManager& manager);

}  // namespace velmora
