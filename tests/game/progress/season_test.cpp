/*
 * Tests how seasons start, pay, renew and end, with a fake backend and a clock moved by hand.
 * Seasons are built with dates relative to the current test time and published to the backend;
 * completing stage 0-1 and refreshing then makes one current. Player actions raise counters, which
 * a refresh of the quest log carries into the status of the seasonal quests. The tests pass days,
 * restart or go offline, and then look at the current season, its quests and the number of endings
 * announced.
 */
#include "progress_test.h"

#include "core/time/timestamps.h"
#include "game/progress/missions/mission.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "platform/preferences.h"
#include "support/fakes/fake_season_backend.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum QuestStatus;
constexpr SideQuestType SEASONAL = SideQuestType::Seasonal;
constexpr SideQuestType SEASONAL_DAILY = SideQuestType::SeasonalDaily;

Ref<PlayerReward> Diamonds(int32_t amount) { return MakeRef<PlayerReward>(RewardType::diamond, amount); }

class SeasonTest : public ProgressTest {
 protected:
  SeasonTest() {
    Milestones().seasonsUnlockStageId = "0-1";
    // The target of 1 in these templates gives way to the season's own counters: the chest key
    // quest ends up asking for 5, 10 and 20.
    for (const Quests counter : {Quests::UseChestKeys, Quests::SpendEnergy, Quests::CompleteAllSeasonal}) {
      DefineQuest(counter, SEASONAL, {1});
    }
  }

  // Runs between those days from now. It asks for 5, 10 and 20 chest keys, and for 3 world energy a day.
  Ref<SeasonConfig> MakeSeason(const std::string& id, double firstDay, double lastDay) {
    const auto season = MakeRef<SeasonConfig>();
    season->id = season->title = id;
    season->startDate = ToTimestamp(clock.Now() + TimeSpan::FromDays(firstDay));
    season->endDate = ToTimestamp(clock.Now() + TimeSpan::FromDays(lastDay));
    // Three targets share two rewards, so the third level pays the last reward again, 2 diamonds.
    season->seasonMissionConfigs = {
        {{.counters = {5, 10, 20}, .questType = Quests::UseChestKeys}, {Diamonds(1), Diamonds(2)}},
        {{.questType = Quests::CompleteAllSeasonal}, {}}};
    // This mission is named by missionType and not by questType, yet the tests find its quest as
    // Quests::SpendEnergy.
    season->seasonDailyMissionConfigs = {{{.missionType = MissionType::SpendEnergy, .counters = {3}}, {Diamonds(9)}}};
    return season;
  }

  // The backend shares the record with the caller, so a change made through the returned Ref also
  // reaches what the backend serves.
  Ref<SeasonConfig> Publish(const Ref<SeasonConfig>& season) {
    Backend().seasons.push_back({season});
    return season;
  }

  // The stage has to be completed before the refresh, since a player who has not reached it gets
  // no season.
  void StartPlaying() {
    Session().StartNewGame();
    Complete("0-1");
    Refresh();
  }

  bool Refresh() { return Loop().Await(Seasons().Refresh()); }

  // No refresh is asked for here: running the loop is what lets the season manager notice that a
  // date has passed.
  void PassDays(double days) {
    clock.Advance(TimeSpan::FromDays(days));
    Loop().RunFor(3);
  }

  // As at start-up: the quests load before the backend has answered.
  void Restart() {
    // SideQuestManager is called on the reloaded player to load the quests while no season is
    // active, and the frames that follow bring the season in. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    clock.Advance(TimeSpan::FromHours(2));
    Session().Reload().SideQuestManager();
    ASSERT_FALSE(Seasons().HasActiveSeason());
    Loop().RunFrames(3);
  }

  ISeasonManager& Seasons() { return Get<ISeasonManager>(); }
  FakeSeasonBackend& Backend() { return Get<FakeSeasonBackend>(); }
  // The current season is read only while one is active, so tests can also ask after the last one
  // has ended.
  std::string CurrentId() { return Seasons().HasActiveSeason() ? Seasons().CurrentSeason()->Config().id : ""; }
  int32_t ClaimDiamonds(const Ref<SideQuest>& quest) { return QuestLog().ClaimSideQuest(quest).rewards.at(0)->amount; }
};

TEST_F(SeasonTest, SeasonsWaitForTheirStage) {
  Publish(MakeSeason("spring", 0, 10))->boostedHeroes = {ARCHER};
  Session().StartNewGame();
  Refresh();
  EXPECT_FALSE(Seasons().IsHeroSeasonBoosted(ARCHER));
  // The default of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(Preferences::GetInt("seasonLockState", -1), 0);

  Complete("0-1");
  Refresh();
  EXPECT_TRUE(Seasons().IsHeroSeasonBoosted(ARCHER));
  // Two refreshes so far have cost a single fetch.
  EXPECT_EQ(Backend().fetches, 1);

  // In a new game the stage is not completed, so the season that was running is no longer active.
  Session().StartNewGame();
  Refresh();
  EXPECT_FALSE(Seasons().HasActiveSeason());
  EXPECT_EQ(Preferences::GetInt("seasonLockState", -1), 1);
}

TEST_F(SeasonTest, EachLevelPaysItsOwnRewardAlsoAfterARestart) {
  Publish(MakeSeason("spring", 0, 10));
  StartPlaying();
  // 12 keys pass the targets 5 and 10 but not 20, so two levels can be claimed in a row. The 8
  // used later bring the total to exactly 20.
  QuestLog().PlayerUsedChestKeys(12);
  Restart();
  QuestLog().RefreshSeasonalQuestsProgress();

  const Ref<SideQuest> keys = FindQuest(SEASONAL, Quests::UseChestKeys);
  EXPECT_EQ(ClaimDiamonds(keys), 1);
  EXPECT_EQ(keys->Status(), Completed);
  EXPECT_EQ(ClaimDiamonds(keys), 2);
  EXPECT_EQ(keys->Status(), InProgress);

  QuestLog().PlayerUsedChestKeys(8);
  QuestLog().RefreshSeasonalQuestsProgress();
  EXPECT_EQ(ClaimDiamonds(keys), 2);
  EXPECT_EQ(keys->Status(), Claimed);
}

TEST_F(SeasonTest, TheDailySetCountsItsOwnSubjectAndRenewsEachDay) {
  Publish(MakeSeason("spring", 0, 10));
  StartPlaying();
  // Guild energy must not count: these 5 would be more than the 3 world energy asked for.
  QuestLog().PlayerSpentEnergy(EnergyType::Guild, 5);
  QuestLog().RefreshSeasonalQuestsProgress();
  EXPECT_FALSE(QuestLog().HasCompletedSeasonalDailyQuests());

  QuestLog().PlayerSpentEnergy(EnergyType::World, 3);
  QuestLog().RefreshSeasonalQuestsProgress();
  EXPECT_EQ(ClaimDiamonds(FindQuest(SEASONAL_DAILY, Quests::SpendEnergy)), 9);
  // The claim of the daily quest is what counts here. A quest that is completed but not claimed
  // leaves this one in progress, as ChangedTargetsReachTheSavedQuests shows.
  EXPECT_EQ(FindQuest(SEASONAL, Quests::CompleteAllSeasonal)->Status(), Completed);

  // Two hours later the claimed set is still the one of the day; after a further day there is a
  // new one to complete.
  Restart();
  EXPECT_FALSE(QuestLog().HasUncompletedSeasonalDailyQuests());
  clock.Advance(TimeSpan::FromDays(1));
  Restart();
  EXPECT_TRUE(QuestLog().HasUncompletedSeasonalDailyQuests());
}

TEST_F(SeasonTest, ASeasonWithOnlyDailyQuestsIsNotBegunAgainByEveryRefresh) {
  Publish(MakeSeason("spring", 0, 10))->seasonMissionConfigs.clear();
  StartPlaying();
  // The collected index 2 serves as a marker: beginning the season again would lose it.
  Seasons().HandleChallengeProgressRewardCollected(2);
  Refresh();
  EXPECT_THAT(Seasons().GetSeasonalChallengesData().collectedSeasonalProgressRewardIndexes, ElementsAre(2));
}

// The kingdom asks for the season each time it is shown: the season held stays the same object and is not announced
// again, while a new record of it from the backend is.
TEST_F(SeasonTest, AnUnchangedSeasonIsAnnouncedOnceAndANewRecordOfItAgain) {
  Publish(MakeSeason("spring", 0, 10));
  int announced = 0;
  Seasons().onSeasonUpdated.Add([&announced] { ++announced; });
  StartPlaying();
  ASSERT_EQ(CurrentId(), "spring");
  // Starting up may announce the season more than once, so later counts are compared with this
  // one.
  const int first = announced;
  ASSERT_GE(first, 1);
  const Ref<Season> season = Seasons().CurrentSeason();
  EXPECT_TRUE(Refresh());
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(announced, first);
  EXPECT_EQ(Seasons().CurrentSeason(), season);

  // The id is the same but the object is new and ends later, so it must replace the season held.
  Backend().seasons = {{MakeSeason("spring", 0, 12)}};
  clock.Advance(TimeSpan::FromHours(2));
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(announced, first + 1);
  EXPECT_NE(Seasons().CurrentSeason(), season);
}

TEST_F(SeasonTest, ChangedTargetsReachTheSavedQuests) {
  const Ref<SeasonConfig> season = Publish(MakeSeason("spring", 0, 10));
  StartPlaying();
  // This changes the published record itself. With the first target down from 5 to 2, two keys
  // complete a level after the restart.
  season->seasonMissionConfigs[0].mission.counters = {2};
  Restart();
  QuestLog().PlayerUsedChestKeys(2);
  QuestLog().RefreshSeasonalQuestsProgress();
  EXPECT_EQ(FindQuest(SEASONAL, Quests::UseChestKeys)->Status(), Completed);
  EXPECT_EQ(FindQuest(SEASONAL, Quests::CompleteAllSeasonal)->Status(), InProgress);
}

TEST_F(SeasonTest, ASeasonThatFollowsAnotherBringsItsOwnQuestsAndEndsToo) {
  Publish(MakeSeason("spring", 0, 1));
  // The target 99 tells summer's quest from spring's, and the 4 keys used in spring must not count
  // towards it.
  Publish(MakeSeason("summer", 1, 2))->seasonMissionConfigs[0].mission.counters = {99};
  int ended = 0;
  Seasons().onSeasonEnded.Add([&ended] { ++ended; });
  StartPlaying();
  QuestLog().PlayerUsedChestKeys(4);

  PassDays(1);
  EXPECT_EQ(CurrentId(), "summer");
  EXPECT_EQ(FindQuest(SEASONAL, Quests::UseChestKeys)->TargetValue(), 99);
  EXPECT_EQ(Counted(Quests::UseChestKeys, SEASONAL), 0);
  PassDays(1);
  EXPECT_EQ(CurrentId(), "");
  EXPECT_EQ(ended, 2);
}

TEST_F(SeasonTest, ASeasonEndsOnceOnItsLatestEndDate) {
  Publish(MakeSeason("spring", 0, 1));
  int ended = 0;
  Seasons().onSeasonEnded.Add([&ended] { ++ended; });
  StartPlaying();
  const auto extended = MakeSeason("spring", 0, 2);
  Backend().seasons = {{extended}};
  ASSERT_TRUE(Refresh());

  // Day 1.5 lies past the first end date but before the extended one at day 2; the next step
  // reaches day 2.5.
  PassDays(1.5);
  EXPECT_EQ(CurrentId(), "spring");
  EXPECT_EQ(ended, 0);
  PassDays(1);
  EXPECT_EQ(CurrentId(), "");
  EXPECT_EQ(ended, 1);
}

TEST_F(SeasonTest, OfflineTheShippedAndTheLastReceivedSeasonsStillServe) {
  // The shipped season covers day 1 to 2 and the published one day 2 to 3, so each has its turn
  // while the backend is offline.
  Get<LocalSeasons>().seasons = {{MakeSeason("shipped", 1, 2), {}}};
  Publish(MakeSeason("published", 2, 3));
  StartPlaying();
  Backend().isOnline = false;
  // No season is running yet, so the offline refresh reports false. On day 1 it reports true,
  // still without the backend.
  EXPECT_FALSE(Refresh());

  PassDays(1);
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(CurrentId(), "shipped");
  PassDays(1);
  EXPECT_EQ(CurrentId(), "published");
}

TEST_F(SeasonTest, OfflineASeasonThatRunsOutIsOverAllTheSame) {
  Publish(MakeSeason("spring", 0, 1));
  int ended = 0;
  Seasons().onSeasonEnded.Add([&ended] { ++ended; });
  StartPlaying();
  Backend().isOnline = false;

  PassDays(0.5);
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(CurrentId(), "spring");
  PassDays(1);
  EXPECT_EQ(CurrentId(), "");
  EXPECT_EQ(ended, 1);
}

TEST_F(SeasonTest, OnlyValidPacksAreSold) {
  // Only the first pack passes: the second has no "seasonal" in its id, and the third has 0 as its
  // second value.
  Publish(MakeSeason("spring", 0, 1))->brewIaps = {
      {"pack.seasonal.1", 5, {}}, {"pack.2", 5, {}}, {"pack.seasonal.3", 0, {}}};
  EXPECT_THAT(Get<ISeasonalBundleIdsProvider>().BundleIds(), IsEmpty());
  StartPlaying();
  EXPECT_THAT(Get<ISeasonalBundleIdsProvider>().BundleIds(), ElementsAre("pack.seasonal.1"));
}

TEST_F(SeasonTest, MissionsNameTheirSubject) {
  const PlayerData& data = Session().StartNewGame().Data();
  const auto summon = Mission::FromDto({.missionType = MissionType::SummonSpecificRarityHeroes,
                                        .rarities = {ObjectRarity::Epic, ObjectRarity::Legendary}},
                                       data);
  EXPECT_EQ(summon->description, "Summon Epic/Legendary heroes");
  EXPECT_EQ(summon->subdivisionId, "Epic/Legendary");

  // The campaign given is kept although shouldRandomize is set.
  const auto campaign = Mission::FromDto({.missionType = MissionType::CompleteSpecificCampaignLevel,
                                          .campaignType = CampaignType::GoblinWatch,
                                          .shouldRandomize = true},
                                         data);
  EXPECT_EQ(campaign->description, "Complete Goblin Watch campaign level");
}

}  // namespace
}  // namespace velmora
