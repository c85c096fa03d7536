/*
 * Brings the application up under a driver and moves a player to the state that a test of screens
 * needs. A start loads the game, from nothing or from an imported save; after that the story can
 * be won, scenes loaded and lessons recorded. Progress is made through the game's own services,
 * found in the container, while offers and announcements are closed by taps. Helpers that use the
 * player need one of the starts to have come first.
 */
#include "support/screen_test.h"

#include <functional>
#include <utility>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/signals/signal_bus.h"
#include "engine/driver/i_game_probe.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/file/data_saver.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "support/engine_test.h"
#include "support/sample_save.h"

namespace velmora {

ScreenTest::ScreenTest(DateTime now) : driver({.install = InstallApplication, .now = now}) {}

ScreenTest::ScreenTest(DateTime now, int width, int height)
    : driver({.install = InstallApplication, .now = now, .width = width, .height = height}) {}

// The loading is not awaited at once, because it may stop for the choice of how to sign in. The
// second that runs lets it get that far, and the choice is then made for it.
void ScreenTest::LoadPlayer() {
  Container& container = GetContainer();
  container.Start();
  const Task<> loading = container.Resolve<GameLoader>().StartLoading();
  driver.Run(1);
  auto& backend = container.Resolve<IFirebaseManager>();
  if (backend.Status() == FirebaseStates::WaitingForAuthChoice) backend.AuthenticateAnonymously();
  driver.GetEngine().Frames().Await(loading);
  container.Resolve<DataSaver>().SetEnabledSaving(true);
  driver.CheckLog();
}

void ScreenTest::StartNewPlayer(int32_t heroId) {
  LoadPlayer();
  {
    // As the intro's choice does.
    const ScopedViewingContext choosing(PlayerViewingContext::DEFAULT_HEAL,
                                        PlayerViewingContextSource::SelectionManager);
    // The hero is made while the context holds, and the block ends it before the next frames run.
    GetContainer().Resolve<GameFlow>().SetSelectedHero(MakeRef<Character>(heroId, 1));
  }
  driver.Run(1);
}

void ScreenTest::StartFromSave(const std::string& json) {
  // The save has to be imported before the loading that is to find it.
  GetContainer().Resolve<engine::IGameProbe>().ImportSave(json);
  LoadPlayer();
}

void ScreenTest::LoadScene(const std::string& sceneName) {
  GetContainer().Resolve<engine::SceneManager>().Load(sceneName);
  driver.Run(FrameLoop::DEFAULT_FRAME_SECONDS);
}

// Dereferences without a check, so a player must have been started.
Player& ScreenTest::Me() const { return *GetContainer().Resolve<GameFlow>().LocalPlayer(); }

void ScreenTest::StartFromSampleSave(int32_t heroCount) {
  // This comes before the start, since LoadPlayer() ends by checking the log. The sample's heroes
  // have four random abilities each, whatever their kind.
  driver.Allow("Had more abilities in the char data");
  StartFromSave(ToJson(*MakeSampleSave(heroCount)));
}

void ScreenTest::PassLessons(std::initializer_list<TutorialType> lessons) {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  for (const TutorialType lesson : lessons) progress.SaveTutorialCompleted(lesson);
}

// Wins each main stage in story order, up to and including the given one. It takes a stage's id,
// as StoryStageId() returns it, and not a number such as 0-3. An unknown id fails the test only
// after the whole story has been won.
void ScreenTest::WinStoryUpTo(const std::string& lastStageId, StarsFlags stars) {
  auto& stages = GetContainer().Resolve<IEpisodeMapLookupService>();
  auto& saga = GetContainer().Resolve<ISagaProgressManager>();
  for (int32_t episode = 0; episode < stages.GetEpisodesCount(EpisodeType::Story); ++episode) {
    for (auto stage = stages.GetFirstStageInEpisode(EpisodeType::Story, episode); stage;
         stage = stages.GetNextMainStageInEpisode(*stage)) {
      saga.HandleStageCompletion(EpisodeType::Story, stage->StageId(), SagaDifficulty::Normal, stars, {});
      if (stage->StageId() == lastStageId) return;
    }
  }
  ADD_FAILURE() << "no story stage " << lastStageId;
}

// Needs a player who has at least one hero, since the new one is of the same kind as the first.
ScreenTest::Exploring ScreenTest::SendAnExplorerToTheWoods() {
  constexpr int32_t HAUNTED_WOODS = 6;
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  expeditions.UnlockExpeditionById(HAUNTED_WOODS, GetContainer().Resolve<IProjectContextSignalBus>());
  Me().CollectReward(*PlayerReward::PlayerRewardHero(Me().AllCharacters().front()->BaseId(), 30, 2), "test");
  // The reward is expected to have put the new hero at the end of the roster.
  const Ref<Character> explorer = Me().AllCharacters().back();
  explorer->AutoSpendPoints();
  // The third part of the location is the id of the expedition that was unlocked above.
  Me().UpdateCharacterInfo(explorer, 0, CharacterWorldStatus::Exploring, OverworldLocation{0, 0, HAUNTED_WOODS});
  expeditions.UpdateExploreCharacters();
  return {expeditions.GetExpedition(HAUNTED_WOODS), explorer};
}

// Closes one offer after another until none comes up. The first has to appear, as the wait comes
// before the loop.
void ScreenTest::CloseTheSessionOffer() {
  driver.Wait("offerScreen/window/closeButton");
  // The next comes up a few frames after the last has gone.
  do {
    driver.Tap("offerScreen/window/closeButton");
    driver.Gone("offerScreen/window/closeButton");
    driver.Run(0.5);
  } while (driver.Sees("offerScreen/window/closeButton"));
}

void ScreenTest::CloseTheEventAnnouncement() {
  driver.Wait("eventAnnouncement/window/closeButton");
  driver.Tap("eventAnnouncement/window/closeButton");
  driver.Gone("eventAnnouncement/window/closeButton");
}

// Works from what the player has done so far, so it belongs after the stages are won or the save
// is loaded.
void ScreenTest::RecordLessonsPassed() {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  for (const TutorialType lesson : LessonsPassed()) progress.SaveTutorialCompleted(lesson);
}

// Only reads the game and records nothing. It looks up stages 0-1 to 0-6 whatever the player's
// progress, so a story without one of them fails the test.
std::vector<TutorialType> ScreenTest::LessonsPassed() const {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  const GameStaticDataContainer& data = DataLoader::GamesStaticData();
  const auto won = [&progress](const std::string& stageId) { return progress.IsComplete(stageId); };
  const auto wonStage = [&won](std::string_view number) { return won(StoryStageId(number)); };
  const auto anyHero = [this](const std::function<bool(const Character&)>& test) {
    for (const auto& hero : Me().AllCharacters()) {
      if (test(*hero)) return true;
    }
    return false;
  };
  bool campaignPlayed = false;
  for (const auto& area : Me().Data().infiniteMapsProgress) campaignPlayed |= area->totalHexesCompleted > 0;
  const auto& firstRanks = DataLoader::GameEconomyData().characterInitialRankPerRarity;
  // A hero counts only above the rank at which its rarity starts: with a first rank of 3, rank 3
  // does not count and rank 4 does.
  const bool rankedUp =
      anyHero([&firstRanks](const Character& hero) { return hero.Rank() > firstRanks[hero.Rarity()]; });
  using enum TutorialType;
  // In the order in which the story comes to them.
  const std::vector<std::pair<TutorialType, bool>> moments = {
      {Battle, wonStage("0-1")},
      {Stage, wonStage("0-1")},
      {XP, wonStage("0-1")},
      {StageNodeE0S2, wonStage("0-2")},
      {RangedBattle, wonStage("0-2")},
      {KingdomCastle, won(data.KingdomSceneUnlockStage())},
      {StageNodeE0S3, wonStage("0-3")},
      {BattleTrees, wonStage("0-3")},
      {BattleTowers, wonStage("0-3")},
      {Summon, wonStage("0-3")},
      {StageNodeE0S4, wonStage("0-4")},
      {Treasury1, wonStage("0-4")},
      {GoldMine, won(data.GoldMineUnlockStage())},
      {QuickBattle, wonStage("0-4")},
      {Training, wonStage("0-4")},
      {Rank, wonStage("0-4") || rankedUp},
      {StageNodeE0S5, wonStage("0-5")},
      {Treasury2, wonStage("0-6")},
      {Summon2, wonStage("0-6")},
      {Artifact, wonStage("0-6")},
      {NextEpisode, wonStage("0-6")},
      {AutoExplore, wonStage("0-6")},
      {RankUpComplete, rankedUp},
      {AltarOfSouls, won(data.RankUpAltarUnlockStage())},
      {CampaignsIntro, won(data.CampaignsUnlockStage())},
      {CampaignsHp, campaignPlayed},
      {DedOvoIntro, won(data.DedOvoArenaUnlockStage())},
      {DedOvoIntro2, won(data.DedOvoArenaUnlockStage())},
      {Ascend, won(data.AscensionAltarUnlockStage()) ||
                   anyHero([](const Character& hero) { return hero.AscensionLevel() >= 1; })},
      {Ravezezo, won(data.RavezezoUnlockStage())},
  };
  std::vector<TutorialType> passed;
  // Keeps the table's order. With stage 0-1 won and nothing else done or unlocked, the result is
  // Battle, Stage and XP.
  for (const auto& [lesson, isPassed] : moments) {
    if (isPassed) passed.push_back(lesson);
  }
  return passed;
}

// The number 0-4 is looked up as story/0-4 among the stage names. When there is none, the test
// fails but goes on, with an empty id.
std::string ScreenTest::StoryStageId(std::string_view number) {
  const std::string address = "story/" + std::string(number);
  for (const auto& episode : DataLoader::GamesStaticData().allEpisodesData->storyEpisodes) {
    for (const Ref<LightStageData>& node : episode->stages) {
      if (node->StageName() == address) return node->StageId();
    }
  }
  ADD_FAILURE() << "the story has no stage " << number;
  return {};
}

// The qualified name is needed, because this method hides the free function of the same name.
std::string ScreenTest::TakeErrors() { return velmora::TakeErrors(driver); }

}  // namespace velmora
