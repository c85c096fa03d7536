/*
 * Checks how story progress is recorded, unlocked, saved and read back, together with what hangs
 * on it: parties, markers, side records, difficulty changes and counted stage starts. Tests play
 * through Progress(), which unlocks and grants as the game does, or write straight into the saved
 * record to create states that play would not leave. Session().Reload() then shows what survives a
 * save and what loading repairs. The difficulty set through PlayAt decides which records later
 * completions and markers go to.
 */
#include "progress_test.h"

#include "core/json/archive.h"
#include "core/signals/signal_bus.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/saga/stage_attempts.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "support/fakes/fake_services.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum SagaDifficulty;
constexpr EpisodeType STORY = EpisodeType::Story;

class SagaProgressTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Runs after the base set-up, so each test begins with the records of a new game.
    Session().StartNewGame();
  }

  // Asking creates the stage's record if there is none, so even a locked stage has one afterwards.
  bool IsUnlocked(const std::string& stageId, SagaDifficulty difficulty = Normal) {
    return Progress().GetOrCreateStageProgress(stageId, difficulty)->unlocked;
  }
  EpisodeUnlockState StateOf(int32_t episode, SagaDifficulty difficulty) {
    return Get<ISagaProgressManager>().GetEpisodeUnlockStateInDifficulty(STORY, episode, difficulty);
  }
  void PlayAt(SagaDifficulty difficulty) { Get<ISagaDifficultyHolder>().SetDifficulty(difficulty); }
  // The live record at Normal; changes made through it skip the unlocking that Progress() does.
  SagaProgressData& Record() { return *LocalPlayer().Data().GetSagaProgressData(Normal); }
};

TEST(StageProgressTest, KeepsTheBestStarsAndFiltersOnlyEarlierHeroes) {
  using enum StarsFlags;
  StageProgress stage("1-1");
  stage.MarkAsCompleted(StageCompleted | AllEnemiesDefeated, {5, 9});
  // Hero 9 was rewarded by the earlier completion and is filtered out. Both 12s stay, because new
  // heroes are compared only with earlier ones and not with each other. Completing without stars
  // doesn't lower the stars already won.
  stage.MarkAsCompleted(None, {9, 12, 12});
  EXPECT_EQ(stage.starsFlags, StageCompleted | AllEnemiesDefeated);
  EXPECT_THAT(stage.rewardedHeroIds, ElementsAre(5, 9, 12, 12));

  // The third completion returns 3. Its two stars equal the two already held and replace them; the
  // sets are not merged, which would have given all three.
  EXPECT_EQ(stage.MarkAsCompleted(StageCompleted | AllHeroesSurvived, {}), 3);
  EXPECT_EQ(stage.starsFlags, StageCompleted | AllHeroesSurvived);
}

TEST(StageProgressTest, ReadsTheKeysOfExistingSaves) {
  // The keys must be spelled exactly as saves hold them, or the fields would load empty. The value
  // 7 sets all three star bits.
  const auto stage = FromJson<StageProgress>(
      R"({"<StageID>k__BackingField":"a","<CompletionCount>k__BackingField":2,"starsFlags":7})");
  EXPECT_EQ(stage->stageID, "a");
  EXPECT_EQ(stage->completionCount, 2);
  EXPECT_EQ(stage->starsFlags, ALL_STARS_FLAGS);
}

TEST_F(SagaProgressTest, TheLookupFollowsTheMainLineAcrossEpisodes) {
  auto& maps = Get<IEpisodeMapLookupService>();
  // Three stars for each of 1-1, 1-2, the side stage 1-2a and 1-3 make 12.
  EXPECT_EQ(maps.GetStarCountForEpisode(STORY, 1), 12);
  EXPECT_EQ(maps.GetNextMainStageId("1-2"), "1-3");
  EXPECT_EQ(maps.GetNextMainStageId("1-3"), "2-1");
  // After the last main stage there is no next one, and the answer is an empty id.
  EXPECT_EQ(maps.GetNextMainStageId("4-3"), "");
  EXPECT_EQ(maps.GetLastStageInEpisode(STORY, 2)->DisplayName(), "2-3");
  // A side stage counts as following the main stage it branches from.
  EXPECT_EQ(maps.GetPrevMainStageInEpisode(*maps.GetDescriptorByStageId("1-2a"))->StageId(), "1-2");

  const auto isMain = [](const LightStageData& stage) { return !stage.isSideStage; };
  // The list runs from the last stage to the first, so its front is 1-3.
  EXPECT_EQ(maps.FindAllStagesInEpisode({STORY, 1}, isMain).front()->stageId, "1-3");
  EXPECT_THAT(maps.FindAllStagesInEpisode({STORY, 9}, isMain), IsEmpty());
}

TEST_F(SagaProgressTest, CompletionsUnlockTheNextStagesAndThenTheNextEpisode) {
  EXPECT_TRUE(IsUnlocked("0-1"));
  EXPECT_FALSE(IsUnlocked("0-2"));
  EXPECT_FALSE(IsUnlocked("0-1", Hard));

  Complete("0-1");
  Complete("0-2");
  EXPECT_TRUE(IsUnlocked("0-2a"));
  // Completing 0-2 opened both the side stage and 0-3, but the party moves along the main line.
  EXPECT_EQ(Progress().GetCurrentPartyLocationStageID(STORY), "0-3");
  Complete("0-2a");
  EXPECT_EQ(Progress().GetCurrentEpisodeIndex(STORY), 0);

  Complete("0-3");
  // The second completion must not advance the story again: the progress stays at episode 1, stage
  // 1.
  Complete("0-3");
  EXPECT_EQ(Progress().GetGameProgressJson(),
            R"([{"type":0,"episode":1,"stage":"1"},{"type":1,"episode":0,"stage":"1"}])");
}

TEST_F(SagaProgressTest, AHarderDifficultyOpensAfterFourEpisodesAndTrailsTheEasierOne) {
  // Three finished episodes leave the whole of Hard locked; the fourth opens its first episode.
  for (const int32_t episode : {0, 1, 2}) CompleteEpisode(episode);
  EXPECT_EQ(StateOf(0, Hard), EpisodeUnlockState::LockedEntireDifficulty);
  CompleteEpisode(3);
  EXPECT_TRUE(IsUnlocked("0-1", Hard));
  EXPECT_EQ(StateOf(0, Hard), EpisodeUnlockState::Unlocked);
  EXPECT_EQ(StateOf(1, Hard), EpisodeUnlockState::LockedProgression);

  PlayAt(Hard);
  for (const int32_t episode : {0, 1, 2, 3}) CompleteEpisode(episode);
  // Episode 3 is finished at Hard, but episode 4 is not yet finished at Normal, and that holds it
  // back. Brutal needs only the four Hard episodes and opens at once.
  EXPECT_EQ(StateOf(4, Hard), EpisodeUnlockState::LockedPreviousDifficulty);
  EXPECT_FALSE(IsUnlocked("4-1", Hard));
  EXPECT_TRUE(IsUnlocked("0-1", Brutal));

  PlayAt(Normal);
  CompleteEpisode(4);
  EXPECT_TRUE(IsUnlocked("4-1", Hard));

  Session().Reload();
  // Normal was set last, yet loading selects Hard, where episode 4 is now open and unfinished.
  EXPECT_EQ(Get<ISagaDifficultyHolder>().Difficulty(), Hard);
  EXPECT_EQ(Get<ISagaEpisodeSelectionManager>().EpisodeIndexToDisplay(), 4);
  // Read from a copy of the records, as the title reads the save on the device before the game does, it is the same.
  const Ref<PlayerData> copy = DeepCopy(LocalPlayer().DataRef());
  const StorySelection fromCopy = SelectStory(copy.Get(), Get<IEpisodeMapLookupService>());
  EXPECT_EQ(fromCopy.difficulty, Hard);
  EXPECT_EQ(fromCopy.episode, 4);
  // Without player data the selection still answers, with episode 0.
  EXPECT_EQ(SelectStory(nullptr, Get<IEpisodeMapLookupService>()).episode, 0);
}

TEST_F(SagaProgressTest, LoadingMendsMissedUnlocks) {
  // Marking the record directly completes the stage without unlocking 0-2, which leaves the gap
  // that the reload has to close.
  Record().GetStageProgress("0-1")->MarkAsCompleted(StarsFlags::None, {});
  Session().Reload();
  EXPECT_TRUE(IsUnlocked("0-2"));

  // With the whole main line of episode 0 marked, loading must also move on to the next episode.
  for (const char* id : {"0-2", "0-3"}) Record().GetStageProgress(id)->MarkAsCompleted(StarsFlags::None, {});
  Session().Reload();
  EXPECT_EQ(Progress().GetCurrentPartyLocationStageID(STORY), "1-1");
}

TEST_F(SagaProgressTest, AStageListedTwiceCountsOnceAndAsCompleted) {
  Complete("0-1");
  // The added duplicate is not completed, while the first entry is. Each count must give 1, so
  // neither the stage nor its completion may be counted by entry.
  Record().stageProgresses.push_back(MakeRef<StageProgress>("0-1"));
  auto& maps = Get<IEpisodeMapLookupService>();
  EXPECT_EQ(Record().CountStagesProgress(maps, true, STORY, false), 1);
  EXPECT_EQ(Record().CountStagesProgress(maps, false, STORY, true), 1);
}

TEST_F(SagaProgressTest, ANewPlayerInheritsNothingAndIsTheOneThatProgresses) {
  Complete("0-1");
  Progress().SetParty("ArenaParty", {Recruit(SWORDSMAN)});
  Get<MarkerService>().Mark("banner", "Shown");

  // The new game starts in the same session, so anything the services still held in memory would
  // show up in the checks that follow.
  Session().StartNewGame();
  EXPECT_FALSE(Progress().IsComplete("0-1"));
  EXPECT_FALSE(Progress().DidCompleteStageForTheFirstTime("0-1"));
  EXPECT_FALSE(Get<MarkerService>().IsMarked("banner"));

  const std::string key = PlayerPartyKeyProvider::GetStoryKey(STORY, 0);
  Progress().SetParty(key, {Recruit(ARCHER)});
  Recruit(HEALER);
  Complete("0-1");
  Session().Reload();
  EXPECT_TRUE(Progress().IsComplete("0-1"));
  // Only ARCHER was set, yet two come back: the hero recruited afterwards counts as well.
  EXPECT_EQ(Progress().GetParty(key, false).size(), 2);
  EXPECT_THAT(Progress().GetAssignmentsForPartyKey("ArenaParty"), IsEmpty());
}

TEST_F(SagaProgressTest, AnExploredStageGrantsHeroesAndRemembersWhatWasTaken) {
  const OverworldLocation smithy(1, 1, 1), chest(2, 2, 1), missed(3, 3, 1);
  const auto state = MakeRef<StageState>();
  state->label = "Main";
  state->spawnInfos = {OverworldTileSpawnInfo::CreateRewardTile(smithy, PlayerReward::PlayerNpcReward(1005)),
                       OverworldTileSpawnInfo::CreateRewardTile(chest, MakeRef<PlayerReward>(RewardType::gold, 5)),
                       OverworldTileSpawnInfo::CreateRewardTile(missed, MakeRef<PlayerReward>(RewardType::gold, 5))};
  // NoReward marks the tiles to disappear once collected.
  for (const auto& spawn : state->spawnInfos) spawn->collectedTileType = TileRewardType::NoReward;
  StageData stage;
  stage.stageStates = {state};

  Recruit(SWORDSMAN);
  PlayerExploreProgress run;
  // Two of the three tiles were taken. Each entry names the state by its label, which must equal
  // the label of the stage state for the collection to be found.
  run.rewardCollection = {{smithy, "Main", {}}, {chest, "Main", {}}};
  // The run carries a copy of the lost hero, not the army's own object.
  run.deletedCharacters = {Recruit(ARCHER)->Copy()};
  // Set beforehand so that completing the stage can be seen to clear it.
  Progress().SetRegularPlusReward("0-1", MakeRef<PlayerReward>(RewardType::gold, 10), "table");
  std::vector<std::string> announced;
  const Tracked listener;
  Get<IProjectContextSignalBus>().Subscribe<StageCompletedSignal>(
      &listener, [&](const StageCompletedSignal& signal) { announced.push_back(signal.stageId); });

  // The run and the stage are passed as plain pointers to locals, which outlive the call.
  Progress().CompleteStage({.stageID = "0-1",
                            .rewardedHeroIds = {HEALER},
                            .starsFlags = ALL_STARS_FLAGS,
                            .exploreProgress = &run,
                            .stageData = &stage,
                            .episodeType = STORY});

  EXPECT_THAT(announced, ElementsAre("0-1"));
  EXPECT_TRUE(Progress().DidCompleteStageForTheFirstTime("0-1"));
  // The NPC reward collected at the smithy ends up in the forge data, not in the army.
  EXPECT_THAT(LocalPlayer().Data().forgeData->blacksmithIds, testing::Contains(1005));
  EXPECT_TRUE(LocalPlayer().HasCharacterInArmy(HEALER));
  EXPECT_FALSE(LocalPlayer().HasCharacterInArmy(ARCHER));
  // Only HEALER, granted by the stage, is reported as a recruit; the two heroes added by the test
  // itself are not.
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportRecruit"), 1);
  EXPECT_FALSE(Progress().GetRegularPlusReward("0-1"));
  EXPECT_EQ(Counted(Quests::CompleteStageAtDifficulty, SideQuestType::KingdomLevel, "Normal"), 1);

  Session().Reload();
  EXPECT_TRUE(Progress().GetOrCreateStageProgress("0-1")->HasRewardBeenCollected(chest, {"Main"}));
  // The missed tile lies in the same state, so collections must be remembered by location and not
  // for the state as a whole.
  EXPECT_FALSE(Progress().GetOrCreateStageProgress("0-1")->HasRewardBeenCollected(missed, {"Main"}));
}

// A stage that takes one of two copies of a hero takes that copy and no other.
TEST_F(SagaProgressTest, AHeroRemovedByAStageIsTheCopyThatLeftNotTheFirstOfItsKind) {
  const Ref<Character> first = Recruit(ARCHER, 3);
  const Ref<Character> second = Recruit(ARCHER, 7);
  PlayerExploreProgress run;
  // A copy keeps its serial id, which is what tells the two archers apart when one has to leave.
  run.deletedCharacters = {second->Copy()};
  StageData stage;
  Progress().CompleteStage({.stageID = "0-1", .exploreProgress = &run, .stageData = &stage, .episodeType = STORY});

  ASSERT_EQ(LocalPlayer().AllCharacters().size(), 1);
  EXPECT_EQ(LocalPlayer().AllCharacters()[0]->SerialId(), first->SerialId());
  EXPECT_EQ(LocalPlayer().AllCharacters()[0]->Level(), 3);
}

TEST_F(SagaProgressTest, AStoryPartyFallsBackToAnEarlierEpisodeAndThenToTheStrongest) {
  Player::Characters heroes;
  for (int32_t level = 1; level <= 6; ++level) heroes.push_back(Recruit(SWORDSMAN, level * 3));
  // Recruiting can leave party entries in the record, so the list is emptied to test the choice
  // made when there are none.
  Record().keyToSagaMapPartySerialIdsList.clear();

  const auto byDefault = Progress().GetStoryParty(STORY, 4);
  EXPECT_EQ(byDefault.key, "StagesSagaParty|Story|4");
  // The levels are 3, 6 and so on up to 18. A party takes the five highest in falling order, which
  // leaves out heroes[0] at level 3.
  EXPECT_THAT(byDefault.members, ElementsAre(heroes[5], heroes[4], heroes[3], heroes[2], heroes[1]));

  Progress().SetParty(PlayerPartyKeyProvider::GetStoryKey(STORY, 0), {heroes[0]});
  Progress().SetParty(PlayerPartyKeyProvider::GetStoryKey(STORY, 3), {heroes[1]});
  // Episode 2 has no party of its own, and the one set for episode 3 lies ahead of it, so the
  // search goes back and ends at key 1.
  EXPECT_EQ(Progress().GetStoryParty(STORY, 2).key, "StagesSagaParty|Story|1");
  // The party nearest before episode 4 is that of episode 3, which wins over the older one of
  // episode 0.
  EXPECT_THAT(Progress().GetStoryParty(STORY, 4).members, ElementsAre(heroes[1]));
}

TEST_F(SagaProgressTest, APartyKeyListedTwiceReadsAsItsLaterEntryAndIsSavedOnceWhereItFirstStood) {
  const Ref<Character> first = Recruit(SWORDSMAN);
  const Ref<Character> later = Recruit(ARCHER);
  const Ref<Character> chosen = Recruit(HEALER);
  const std::string key = PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY;
  const auto partyOf = [](const Ref<Character>& hero) {
    return std::vector{CharacterAssignment{hero->SerialId(), 0, CharacterWorldStatus::Party}};
  };
  // A reference to the live list, so the checks after SetParty see what it wrote.
  auto& saved = Record().keyToSagaMapPartySerialIdsList;
  saved = {{key, {}, partyOf(first)}, {"Other", {}, partyOf(first)}, {key, {}, partyOf(later)}};

  EXPECT_THAT(Progress().GetParty(key, false), ElementsAre(later));
  Progress().SetParty(key, {chosen});
  // Setting the party writes to the first entry of the key and drops the second, so Other keeps
  // its place behind it.
  ASSERT_EQ(saved.size(), 2);
  EXPECT_EQ(saved[0].key, key);
  EXPECT_EQ(saved[1].key, "Other");
  EXPECT_THAT(Progress().GetParty(key, false), ElementsAre(chosen));
}

TEST_F(SagaProgressTest, FillingByRulesStopsAtAPositionThatNobodyFits) {
  const Ref<Character> archer = Recruit(ARCHER);
  Recruit(SWORDSMAN, 10);
  // The second position asks for HEALER, whom the player lacks, so filling ends after the archer.
  // The stronger SWORDSMAN is not used to fill the gap.
  const auto assignments = Progress().GetDefaultAssignmentsMatchingRules(
      {{BattleRule::CreateHeroRequirement(ARCHER)}, {BattleRule::CreateHeroRequirement(HEALER)}});
  EXPECT_THAT(assignments, ElementsAre(CharacterAssignment{archer->SerialId(), 0, CharacterWorldStatus::Party}));
}

TEST_F(SagaProgressTest, EachDifficultyKeepsItsOwnMarkers) {
  auto& markers = Get<MarkerService>();
  markers.Mark("banner", "Shown");
  PlayAt(Hard);
  // The mark was made at Normal and must not show at Hard, but must still be there on the way
  // back.
  EXPECT_FALSE(markers.IsMarked("banner"));
  PlayAt(Normal);
  EXPECT_TRUE(markers.IsMarked("banner"));
}

TEST_F(SagaProgressTest, SideRecordsSurviveASave) {
  Progress().SaveStarsRewardCollected(STORY, 1, Hard, 2);
  Progress().CompleteRavezezoLevel("force", 0);
  // Completing the same level twice counts once: the level read after the reload is 1.
  Progress().CompleteRavezezoLevel("force", 0);
  Progress().CollectDailyCalendarTile("welcome", 2, 1000);
  Progress().SaveTutorialCompleted(TutorialType::Rank);
  const int saveRequests = Session().saveRequests;
  // The tutorial is already recorded, so repeating it must not ask for another save.
  Progress().SaveTutorialCompleted(TutorialType::Rank);
  EXPECT_EQ(Session().saveRequests, saveRequests);

  Session().Reload();
  // Collecting index 2 first fills the places before it with false.
  EXPECT_THAT(Progress().GetEpisodeStarsRewardsCollectionData(STORY, 1, Hard), ElementsAre(false, false, true));
  EXPECT_THAT(Progress().GetEpisodeStarsRewardsCollectionData(STORY, 1, Normal), IsEmpty());
  EXPECT_EQ(Progress().GetRavezezoLevel("force"), 1);
  EXPECT_EQ(Progress().GetOrCreateDailyCalendarState("welcome")->lastCollectedIndex, 2);
  // A calendar never touched starts at -1, because 0 would mean that its first tile was collected.
  EXPECT_EQ(Progress().GetOrCreateDailyCalendarState("other")->lastCollectedIndex, -1);
  EXPECT_TRUE(Progress().DidCompleteTutorial(TutorialType::Rank));
}

TEST_F(SagaProgressTest, ADifficultyRaisesEnemiesAndRewardsOnCopies) {
  // This is the service's own configuration, so the values set here are those that the mutator
  // reads.
  SagaDifficultyEconomyConfig& hard = Get<SagaDifficultiesConfigObject>().economy[Hard];
  hard.rankConfigs = {{3, 20}, {4, 30}};
  hard.ascendConfigs = {{1}};
  hard.goldScaleDelta = 2;
  hard.rewardConversionConfigs = {
      {MakeRef<PlayerReward>(RewardType::gold, 1), MakeRef<PlayerReward>(RewardType::diamond, 4)}};
  auto& mutator = Get<IStageDataMutator>();

  const auto enemies = mutator.GetEnemySpawnProbabilities(EnemySpawnProbabilities(1, 0, 5, {}, 2, 3), Hard);
  // Level 5 rises by the 20 of the rank 3 entry to 25; the 30 of the rank 4 entry is not used.
  EXPECT_EQ(std::tuple(enemies->rank, enemies->level, enemies->ascensionLevel), std::tuple(3, 25, 1));

  StageRewards rewards;
  rewards.rewardScales = {{RewardType::gold, 1}, {RewardType::diamond, 1}};
  // The gold scale grows by the delta, 1 + 2 = 3, while the diamond scale stays at 1.
  EXPECT_THAT(mutator.GetStageRewards(rewards, Hard)->rewardScales,
              ElementsAre(RewardScale{RewardType::gold, 3}, RewardScale{RewardType::diamond, 1}));

  const auto gold = MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::gold, 500), 1, 0);
  // The conversion goes by reward type alone: 500 gold become the 4 diamonds of the entry, not 4
  // for each gold.
  EXPECT_EQ(*mutator.ConvertFixedReward(gold, Hard)->playerReward, PlayerReward(RewardType::diamond, 4));
  // No conversion is set for Brutal here, so the reward comes back as it was.
  EXPECT_EQ(mutator.ConvertFixedReward(gold, Brutal), gold);
}

class StageAttemptsTest : public SagaProgressTest {
 protected:
  void SetUp() override {
    // The quest is defined before the base set-up starts the new game, so that the game begins
    // with it.
    DefineQuest(Quests::NewStoryStage, SideQuestType::DailyTemplate, {5});
    SagaProgressTest::SetUp();
  }
  int32_t Starts() { return Counted(Quests::NewStoryStage, SideQuestType::DailyTemplate); }
};

TEST_F(StageAttemptsTest, OnlyAStartIntoAStageNotYetCompletedAtItsDifficultyCounts) {
  StageAttempts::CountStart(&LocalPlayer(), Progress(), "0-1", Normal);
  EXPECT_EQ(Starts(), 1);
  Complete("0-1");
  StageAttempts::CountStart(&LocalPlayer(), Progress(), "0-1", Normal);
  EXPECT_EQ(Starts(), 1);
  // The completion was at Normal, so a start into the same stage at Hard still counts.
  StageAttempts::CountStart(&LocalPlayer(), Progress(), "0-1", Hard);
  EXPECT_EQ(Starts(), 2);
  // Without a player nothing is counted, and the call must simply return.
  StageAttempts::CountStart(nullptr, Progress(), "0-2", Normal);
  EXPECT_EQ(Starts(), 2);
}

}  // namespace
}  // namespace velmora
