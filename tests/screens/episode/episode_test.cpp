/*
 * Builds the small world the episode tests run in, and writes down scene loads instead of doing
 * them. The constructor swaps the static episodes and binds the recording manager, then SetUp
 * starts a new game and hangs a scene container below the project's. The helpers after it change
 * the player's heroes and progress through the game's own objects.
 */
#include "episode_test.h"

#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/session/scenes/scene_messages.h"
#include "support/story_episodes.h"

namespace velmora {

GameSceneLoad RecordingSceneManager::LoadExploreScene(Ref<ExploreSceneInputDto> input) {
  Record("LoadExploreScene");
  exploreInput = std::move(input);
  return {};
}

// Only the canvas mode goes into the log, giving "LoadHomeScene(ShowAndHideAuto)". The input is
// kept aside and replaced by each call, even by an empty one.
GameSceneLoad RecordingSceneManager::LoadHomeScene(std::optional<HomeSceneInputDto> input, LoadingCanvasMode canvasMode,
                                                   SceneProgressCallback, bool) {
  Record("LoadHomeScene", ToString(canvasMode));
  homeInput = std::move(input);
  return {};
}

GameSceneLoad RecordingSceneManager::LoadKingdomScene(std::optional<KingdomSceneInputDto>, LoadingCanvasMode,
                                                      SceneProgressCallback, bool) {
  Record("LoadKingdomScene");
  return {};
}

GameSceneLoad RecordingSceneManager::LoadArenaScene(ArenaSceneInputDto) {
  Record("LoadArenaScene");
  return {};
}

GameSceneLoad RecordingSceneManager::LoadGuildScene(GuildSceneInputDto input, bool) {
  Record("LoadGuildScene");
  guildInput = std::move(input);
  return {};
}

GameSceneLoad RecordingSceneManager::LoadCutscene(std::string sceneName, CutsceneMessageInputDto) {
  Record("LoadCutscene", sceneName);
  return {};
}

GameSceneLoad RecordingSceneManager::LoadScene(std::string sceneName, GameSceneLoadMode, LoadingCanvasMode,
                                               SceneProgressCallback) {
  Record("LoadScene", sceneName);
  return {};
}

// Runs before SetUp, so the game starts with the small episodes and the recording manager already
// in place.
EpisodeTest::EpisodeTest() {
  auto& all = *StaticData().allEpisodesData;
  all.storyEpisodes.clear();
  all.guildEpisodes.clear();
  for (int32_t number = 0; number < EPISODES; ++number) all.storyEpisodes.push_back(MakeSmallEpisode(number));
  for (int32_t number = 0; number < 2; ++number)
    all.guildEpisodes.push_back(MakeSmallEpisode(number, EpisodeType::Guild));
  container.Bind<HomeSceneMessage>();
  // The fixture and the container share this one object, so Scenes() sees the calls made by the
  // code under test.
  scenes = Ref<RecordingSceneManager>(MakeRef<RecordingSceneManager>());
  container.BindInstance(scenes).As<IGameSceneManager>();
}

void EpisodeTest::SetUp() {
  TestGame::SetUp();
  Get<FakeSession>().StartNewGame();
  scene = std::make_unique<Container>(&container);
  scene->Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  scene->Start();
}

// Needs the local player, so it can be called only after SetUp has started the game.
Ref<Character> EpisodeTest::Recruit(int32_t baseId) {
  const auto hero = MakeRef<Character>(baseId, 1, &LocalPlayer(), 1);
  LocalPlayer().AddCharacterToPlayer(hero);
  return hero;
}

void EpisodeTest::Complete(const std::string& stageId, StarsFlags stars, EpisodeType type) {
  Progress().CompleteStage({.stageID = stageId, .starsFlags = stars, .episodeType = type});
}

// For 2 this completes 2-1, 2-2 and 2-3 of the story; the side stage 2-2a is left undone.
void EpisodeTest::CompleteEpisode(int32_t number) {
  for (const char* stage : {"-1", "-2", "-3"}) Complete(std::to_string(number) + stage);
}

}  // namespace velmora
