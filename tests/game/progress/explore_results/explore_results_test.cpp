/*
 * Plays the return from an explored stage: a test builds the run's output, puts it in the shared
 * ExploreSceneMessage and starts a scene whose installed handlers pick it up. The checks then
 * follow the result into the victory presentation, the stage progress, analytics, save requests,
 * gold and the defeat popup. A victory grants its rewards when the presentation is accepted, or at
 * once when there is no presentation. A handled message is cleared, while an invalid result leaves
 * it in place.
 */
#include <gmock/gmock.h>

#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/progress/explore_results/episode_stage_explore_scene_output_handler.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/explore_results/install_explore_result_handling.h"
#include "game/progress/progress_test.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/rewards/stages/stage_rewards.h"
#include "support/fakes/fake_analytics_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Records the requests for screens instead of showing them, so a test can check which were asked
// for and with what. Of a defeated party only the size is kept.
class FakeResultScreens : public IExploreResultScreens {
 public:
  void ShowDefeatPopup(std::vector<Ref<Character>> stageParty, DefeatPopupOrigin origin, bool shouldHide) override {
    defeats.push_back({stageParty.size(), origin, shouldHide});
  }
  Task<> DisplayCampaignsDialog(Ref<RandomArea>, Ref<Campaign>, bool) override {
    ++campaignDialogs;
    co_return;
  }
  void ShowAdvisorDialog(const std::string& text) override { advisor.push_back(text); }

  struct Defeat {
    size_t partySize;
    DefeatPopupOrigin origin;
    bool shouldHide;
  };
  std::vector<Defeat> defeats;
  int campaignDialogs = 0;
  std::vector<std::string> advisor;
};

// A run of stage "0-1" comes back to a scene that starts with the result handling in its container.
class ExploreResultsTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    Session().StartNewGame();
    presentation = MakeRef<VictoryPresentation>();
    // The handlers find the presentation through this provider. Some tests clear it again to play
    // a return with nothing to show the victory.
    Get<IMutableVictoryAnimationManagerProvider>().Set(presentation.Get());
  }

  // A stage with `enemies` enemy tiles, whose completion gives 100 gold.
  static Ref<StageData> Stage(int32_t enemies) {
    const auto stage = MakeRef<StageData>();
    stage->stageID = "0-1";
    const auto state = MakeRef<StageState>();
    state->label = "Main";
    for (int32_t i = 0; i < enemies; ++i) {
      const auto enemy = MakeRef<OverworldTileSpawnInfo>();
      // Each enemy stands on its own tile, so several enemies are never one location listed twice.
      enemy->location = OverworldLocation(i, 1, 1);
      state->spawnInfos.push_back(enemy);
    }
    stage->stageStates = {state};
    stage->stageRewards = MakeRef<StageRewards>();
    stage->stageRewards->completion = {MakeRef<PlayerReward>(RewardType::gold, 100)};
    return stage;
  }

  Ref<ExploreSceneOutputDto> Run(ExploreSceneResult result, Ref<StageData> stage, std::vector<Ref<Character>> party) {
    const auto output = MakeRef<ExploreSceneOutputDto>();
    output->result = result;
    output->stageData = std::move(stage);
    output->stageDisplayName = "Stage 1";
    // The progress starts with no battles and no rewards. Tests add theirs to the output before
    // handing it to ReturnWith.
    output->progress = MakeRef<PlayerExploreProgress>();
    output->playerParty = std::move(party);
    return output;
  }

  std::vector<Ref<Character>> Party(bool oneFallen) {
    // The party holds copies of the recruited heroes, so it is the copy of the archer that falls.
    std::vector<Ref<Character>> party{Recruit(SWORDSMAN)->Copy(), Recruit(ARCHER)->Copy()};
    if (oneFallen) party[1]->SetCurrHealth(0);
    return party;
  }

  // The scene that the run returns to starts.
  void ReturnWith(Ref<ExploreSceneOutputDto> output) {
    // The order matters: the message and the bindings must be in place before Start, because the
    // handling runs as the scene starts. A second call replaces the earlier scene, while the outer
    // container and its message carry over.
    Get<ExploreSceneMessage>().output = std::move(output);
    scene = std::make_unique<Container>(&container);
    scene->BindInstance(screens).As<IExploreResultScreens>();
    InstallExploreResultHandling(*scene);
    scene->Start();
  }

  void AcceptAll() {
    // The limit of 20 steps turns a presentation that never ends into a failed check instead of a
    // hanging test. ShowRewards is called here because no real scene is present to move the
    // presentation on after an accepted step.
    for (int i = 0; i < 20 && presentation->IsPlaying(); ++i) {
      if (presentation->Accept() != VictoryAcceptStep::Ignored) presentation->ShowRewards();
    }
  }

  FakeAnalyticsManager& Analytics() { return Get<FakeAnalyticsManager>(); }

  Ref<VictoryPresentation> presentation;
  // Shared by all scenes of one test, so its records add up over several returns.
  Ref<FakeResultScreens> screens = MakeRef<FakeResultScreens>();
  std::unique_ptr<Container> scene;
};

TEST_F(ExploreResultsTest, StarsCountTheStageEveryEnemyAndEveryHeroStanding) {
  struct Case {
    int32_t enemies;
    int32_t battlesWon;
    bool oneFallen;
    StarsFlags expected;
  };
  using enum StarsFlags;
  // The enemy star compares battles won with enemy tiles: 0 of 0 and 2 of 2 earn it, 1 of 2 and 1
  // of 3 do not. The hero star is lost as soon as one hero has fallen.
  for (const Case& c : {Case{0, 0, false, ALL_STARS_FLAGS}, Case{2, 1, false, StageCompleted | AllHeroesSurvived},
                        Case{2, 2, true, StageCompleted | AllEnemiesDefeated}, Case{3, 1, true, StageCompleted}}) {
    const auto output = Run(ExploreSceneResult::Victory, Stage(c.enemies), Party(c.oneFallen));
    // Empty references are enough, since the stars depend on the number of battles and not on what
    // happened in them.
    for (int32_t i = 0; i < c.battlesWon; ++i) output->progress->battleInfos.push_back(Ref<BattleInfo>());
    EXPECT_EQ(EpisodeStageExploreSceneOutputHandler::ComputeStarsReceived(*output), c.expected)
        << c.enemies << " enemies, " << c.battlesWon << " won";
  }
}

TEST_F(ExploreResultsTest, AWonStageIsPresentedRecordedAndSavedAndItsRewardsGrantedOnAccept) {
  const int64_t gold = LocalPlayer().Gold();
  const int saves = Session().saveRequests;
  ReturnWith(Run(ExploreSceneResult::Victory, Stage(0), Party(true)));

  ASSERT_TRUE(presentation->IsPlaying());
  EXPECT_EQ(presentation->AnimationType(), VictoryAnimationType::StageCompleted);
  // The stage has no enemies, so that star is given. The fallen archer costs the star for
  // surviving heroes.
  EXPECT_EQ(presentation->GetLayout().starsFlags, StarsFlags::StageCompleted | StarsFlags::AllEnemiesDefeated);
  EXPECT_EQ(presentation->GetLayout().completedStageTitle, "Stage 1");
  // The fallen hero is presented along with the one still standing.
  EXPECT_THAT(presentation->GetReason().characters, SizeIs(2));
  // True marks the first victory on this stage at the current difficulty.
  EXPECT_THAT(Analytics().CallsOf("ReportStageExploreWon"), ElementsAre(HasSubstr(", True,")));
  EXPECT_EQ(Progress().GetOrCreateStageProgress("0-1")->completionCount, 1);
  EXPECT_GT(Session().saveRequests, saves);
  EXPECT_FALSE(Get<ExploreSceneMessage>().output) << "the message is used up";
  EXPECT_EQ(LocalPlayer().Gold(), gold) << "granted on accept only";

  AcceptAll();
  EXPECT_EQ(LocalPlayer().Gold(), gold + 100);
  EXPECT_FALSE(presentation->IsPlaying());
}

TEST_F(ExploreResultsTest, AFirstVictoryIsCountedAtEachDifficulty) {
  ReturnWith(Run(ExploreSceneResult::Victory, Stage(0), Party(false)));
  AcceptAll();
  ReturnWith(Run(ExploreSceneResult::Victory, Stage(0), Party(false)));
  AcceptAll();
  // The third win is on the same stage, but counts as a first victory again because the difficulty
  // changed.
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  ReturnWith(Run(ExploreSceneResult::Victory, Stage(0), Party(false)));
  // The last victory is not accepted, because the report is already made when the scene starts.
  const auto won = Analytics().CallsOf("ReportStageExploreWon");
  ASSERT_THAT(won, SizeIs(3));
  EXPECT_THAT(won[0], HasSubstr(", True, Normal"));
  EXPECT_THAT(won[1], HasSubstr(", False, Normal"));
  EXPECT_THAT(won[2], HasSubstr(", True, Hard"));
}

TEST_F(ExploreResultsTest, AVictoryWithNoSceneToShowItStillGrantsItsRewards) {
  // With the presentation gone nobody can accept the rewards, so the handler has to grant them
  // itself or they would be lost.
  Get<IMutableVictoryAnimationManagerProvider>().Clear(presentation.Get());
  const int64_t gold = LocalPlayer().Gold();
  ReturnWith(Run(ExploreSceneResult::Victory, Stage(0), Party(false)));
  EXPECT_EQ(LocalPlayer().Gold(), gold + 100);
  EXPECT_EQ(Progress().GetOrCreateStageProgress("0-1")->completionCount, 1);
  EXPECT_THAT(TakeErrors(), SizeIs(1)) << "the missing presentation is reported";
}

// A hero recruited on the map comes back as a hero reward of the run, and joins the roster once, shown or not.
TEST_F(ExploreResultsTest, AHeroRecruitedOnTheMapJoinsOnce) {
  for (const bool shown : {true, false}) {
    // The presentation stays cleared from here on. Only the second pass runs without it, which is
    // why a single error is expected after the loop.
    if (!shown) Get<IMutableVictoryAnimationManagerProvider>().Clear(presentation.Get());
    const auto stage = Stage(0);
    const auto output = Run(ExploreSceneResult::Victory, stage, Party(false));
    output->progress->AddReward(PlayerReward::PlayerRewardHero(CHAMPION, 1, 1), OverworldLocation(0, 2, 2),
                                *stage->stageStates.front());
    // Counted anew in each pass, because the champion from the first pass is still in the roster
    // during the second.
    const auto before = std::ranges::count(LocalPlayer().AllCharacters(), CHAMPION, &Character::BaseId);
    ReturnWith(output);
    // Does nothing in the pass without a presentation, where the hero must already have joined
    // during the start of the scene.
    AcceptAll();
    EXPECT_EQ(std::ranges::count(LocalPlayer().AllCharacters(), CHAMPION, &Character::BaseId), before + 1)
        << (shown ? "shown" : "not shown");
  }
  EXPECT_THAT(TakeErrors(), SizeIs(1)) << "the missing presentation is reported";
}

TEST_F(ExploreResultsTest, ADefeatShowsItsPopupAndAnAbandonOnlyReportsAndNeitherRecordsAnything) {
  const int saves = Session().saveRequests;
  ReturnWith(Run(ExploreSceneResult::Defeat, Stage(1), Party(true)));
  ASSERT_THAT(screens->defeats, SizeIs(1));
  EXPECT_EQ(screens->defeats[0].partySize, 2u);
  EXPECT_EQ(screens->defeats[0].origin, DefeatPopupOrigin::Story);
  EXPECT_TRUE(screens->defeats[0].shouldHide);
  EXPECT_EQ(Analytics().Count("ReportStageExploreLost"), 1);

  ReturnWith(Run(ExploreSceneResult::Abandon, Stage(1), Party(false)));
  EXPECT_EQ(Analytics().Count("ReportStageAbandon"), 1);
  // Still the one popup from the defeat above, so abandoning a run shows none.
  EXPECT_THAT(screens->defeats, SizeIs(1));
  // The lookup creates a missing entry, so 0 means only that no completion was recorded.
  EXPECT_EQ(Progress().GetOrCreateStageProgress("0-1")->completionCount, 0);
  EXPECT_EQ(Session().saveRequests, saves);
  EXPECT_FALSE(presentation->IsPlaying());
  EXPECT_FALSE(Get<ExploreSceneMessage>().output);
}

TEST_F(ExploreResultsTest, AResultOfNoneIsAnErrorAndTheMessageIsKept) {
  ReturnWith(Run(ExploreSceneResult::None, Stage(0), Party(false)));
  // The exchange empties the log while reading it, so the expected error is not left behind.
  EXPECT_THAT(std::exchange(log.exceptions, {}), ElementsAre("Unknown/Invalid explore scene output result"));
  // No handler accepted the result, so the output stays in the message, unlike after a victory,
  // defeat or abandon.
  EXPECT_TRUE(Get<ExploreSceneMessage>().output);
  EXPECT_FALSE(presentation->IsPlaying());
}

TEST_F(ExploreResultsTest, ACampaignOutputWithoutCampaignDataIsDroppedAndItsContextPopped) {
  // This first return only serves to build a scene with its handlers. The abandoned run leaves no
  // presentation or popup behind that could blur the checks below.
  ReturnWith(Run(ExploreSceneResult::Abandon, Stage(0), Party(false)));
  auto& contexts = Get<IPlayerViewingContextManager>();
  const PlayerViewingContext before = contexts.CurrentContext();
  Ref<IExploreSceneOutputHandler> campaign;
  for (const auto& handler : scene->ResolveAll<IExploreSceneOutputHandler>()) {
    // Picks the handler that serves campaign stages and nothing else.
    if (handler->HandledStageTypes() == std::vector{StageType::CampaignStage}) campaign = handler;
  }
  ASSERT_TRUE(campaign);
  Get<ExploreSceneMessage>().output = Run(ExploreSceneResult::Victory, Stage(0), Party(false));
  // The output carries plain stage data, which a normal start would not send to this handler, so
  // the handler is called directly.
  campaign->Handle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not an instance of CampaignStageData")));
  // Clearing the message even on this error keeps the same bad output from being handled again at
  // the next scene start.
  EXPECT_FALSE(Get<ExploreSceneMessage>().output);
  // Whatever viewing context the handler works in, the one from before the call must be current
  // again afterwards.
  EXPECT_EQ(contexts.CurrentContext(), before);
  EXPECT_FALSE(presentation->IsPlaying());
  EXPECT_EQ(screens->campaignDialogs, 0);
}

}  // namespace
}  // namespace velmora
