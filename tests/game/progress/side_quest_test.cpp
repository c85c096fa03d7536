/*
 * Exercises the quest log: counting player actions, completing and claiming quests, renewing sets,
 * and feeding in league and live event scores. Tests define quest templates, act as the player,
 * move the clock and refresh, then look a quest up again, since a new day brings a new set. Claims
 * matter beyond their reward, because they feed the quests that count other quests. The live event
 * tests replace the events manager with a stub that hands out one prepared event and records what
 * is reported to it.
 */
#include "progress_test.h"

#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_league_progress.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/quests/generation/quest_availability_filter.h"
#include "game/progress/quests/quest_manager.h"
#include "game/progress/quests/quest_progress.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum QuestStatus;
constexpr SideQuestType DAILY = SideQuestType::DailyTemplate;
constexpr SideQuestType WEEKLY = SideQuestType::WeeklyTemplate;
constexpr SideQuestType LIFETIME = SideQuestType::Lifetime;

class SideQuestTest : public ProgressTest {
 protected:
  SideQuestTest() {
    DefineQuest(Quests::Recruit, DAILY, {2, 3});
    DefineQuest(Quests::DailyUpgradeMine, DAILY, {1});
    // The weekly quest asks for two finished days, which is why
    // AWeekEndsOnlyWhenAllItsQuestsAreClaimed calls FinishTheDay twice.
    DefineQuest(Quests::CompleteAllDaily, WEEKLY, {2});
  }

  void SetUp() override {
    ProgressTest::SetUp();
    Session().StartNewGame();
  }

  bool Claim(SideQuestType type, Quests counter) { return QuestLog().ClaimSideQuest(FindQuest(type, counter)).claimed; }

  void FinishTheDay() {
    QuestLog().PlayerUpgradedMine();
    QuestLog().PlayerRecruited();
    QuestLog().PlayerRecruited();
    // Completion has to come last: it counts the claims of the other daily quests and cannot be
    // claimed before them.
    for (const Quests quest : {Quests::Recruit, Quests::DailyUpgradeMine, Quests::Completion}) {
      EXPECT_TRUE(Claim(DAILY, quest)) << ToString(quest);
    }
  }

  // With 0 days this only refreshes the quests, which some tests use to carry counts into the
  // status.
  void PassDays(double days) {
    clock.Advance(TimeSpan::FromDays(days));
    QuestLog().RefreshActiveSideQuestProgress();
  }
};

TEST_F(SideQuestTest, OnlyACompletedQuestPaysAndOnlyOnce) {
  const Ref<SideQuest> quest = FindQuest(DAILY, Quests::DailyUpgradeMine);
  // Claiming too early must pay nothing and must also leave the quest claimable later.
  EXPECT_THAT(QuestLog().ClaimSideQuest(quest).rewards, IsEmpty());
  EXPECT_EQ(quest->Status(), InProgress);

  QuestLog().PlayerUpgradedMine();
  EXPECT_TRUE(QuestLog().HasCompletedQuests());
  // The mine quest is defined second, so it stands in front because it is completed.
  EXPECT_EQ(QuestLog().GetActiveSideQuests(DAILY).front(), quest);
  EXPECT_EQ(QuestLog().ClaimSideQuest(quest).rewards.size(), 1);
  EXPECT_FALSE(QuestLog().ClaimSideQuest(quest).claimed);
  // The refused second claim must not be counted either.
  EXPECT_EQ(Counted(Quests::Completion, DAILY), 1);
}

TEST_F(SideQuestTest, ProgressSurvivesASaveAndEndsAtMidnight) {
  QuestLog().PlayerRecruited();
  Session().Reload();
  // The clock stays before midnight after 0.4 of a day and crosses it in the 0.2 that follow. The
  // reload in between must keep the count of 1.
  PassDays(0.4);
  EXPECT_EQ(QuestLog().CurrentValue(*FindQuest(DAILY, Quests::Recruit)), 1);

  for (int i = 0; i < 5; ++i) Recruit(SWORDSMAN);
  PassDays(0.2);
  EXPECT_EQ(QuestLog().CurrentValue(*FindQuest(DAILY, Quests::Recruit)), 0);
  // The new day's quest asks for 3, the second target of the template, where the first day asked
  // for 2.
  EXPECT_EQ(FindQuest(DAILY, Quests::Recruit)->TargetValue(), 3);
}

// Nothing looks at the day between midnight and the next action: the action still counts for the new day's quests,
// and is there when the quest log opens and after a restart.
TEST_F(SideQuestTest, WhatIsDoneAfterMidnightCountsForTheNewDay) {
  QuestLog().PlayerRecruited();
  clock.Advance(TimeSpan::FromDays(1));
  QuestLog().PlayerRecruited();
  QuestLog().RefreshQuestListIfNeeded();
  // One recruit on each side of midnight: 2 would mean that the old day leaked in, and 0 that the
  // renewal wiped out the new action.
  EXPECT_EQ(QuestLog().CurrentValue(*FindQuest(DAILY, Quests::Recruit)), 1);
  Session().Reload();
  EXPECT_EQ(QuestLog().CurrentValue(*FindQuest(DAILY, Quests::Recruit)), 1);
}

TEST_F(SideQuestTest, AWeekEndsOnlyWhenAllItsQuestsAreClaimed) {
  FinishTheDay();
  // Thirty days pass with the weekly quest half done, and its count of one finished day must still
  // be there. The calendar alone does not end the week.
  PassDays(30);
  FinishTheDay();
  EXPECT_TRUE(Claim(WEEKLY, Quests::CompleteAllDaily));
  EXPECT_EQ(FindQuest(WEEKLY, Quests::CompleteAllDaily)->Status(), Claimed);

  // Claiming this last quest starts the next week: the other weekly quest is in progress again and
  // its count is back at 0.
  EXPECT_TRUE(Claim(WEEKLY, Quests::CompleteAllWeekly));
  EXPECT_EQ(FindQuest(WEEKLY, Quests::CompleteAllDaily)->Status(), InProgress);
  EXPECT_EQ(Counted(Quests::CompleteAllDaily, WEEKLY), 0);
}

TEST_F(SideQuestTest, TheCastleScalesTheNextSetsRewardsOnce) {
  // Level 2 is prepared before the upgrade that reaches it. The day that passes next is needed
  // because the scale applies to the next set of quests.
  CastleLevel(2).questRewardScales.goldRewardScale = 2.5f;
  Get<IPlayerKingdomLevelManager>().UpgradeCastle();
  PassDays(1);
  // 4000 is 2.5 times 1600. If the reload scaled the saved reward again, it would show 10000.
  EXPECT_EQ(FindQuest(DAILY, Quests::Recruit)->Reward()->amount, 4000);
  Session().Reload();
  EXPECT_EQ(FindQuest(DAILY, Quests::Recruit)->Reward()->amount, 4000);
}

TEST_F(SideQuestTest, AnAchievementClimbsItsLevelsAndThenRetires) {
  // The levels ask for an army of 1 and then 2, so each recruit below completes one level.
  DefineQuest(Quests::Char, LIFETIME, {1, 2}).victoryCondition.conditionType = VictoryConditionType::ArmySize;
  Recruit(SWORDSMAN);
  QuestLog().RefreshActiveSideQuestProgress();
  const Ref<SideQuest> first = FindQuest(LIFETIME, Quests::Char);
  EXPECT_EQ(QuestLog().ClaimSideQuest(first).rewards.at(0)->amount, 1);
  EXPECT_FALSE(QuestLog().ClaimSideQuest(first).claimed);

  Recruit(ARCHER);
  QuestLog().RefreshActiveSideQuestProgress();
  // The quest is looked up again for its second level, which pays 3 where the first paid 1. After
  // that claim no level is left and the list is empty.
  const Ref<SideQuest> second = FindQuest(LIFETIME, Quests::Char);
  EXPECT_EQ(QuestLog().ClaimSideQuest(second).rewards.at(0)->amount, 3);
  EXPECT_FALSE(QuestLog().ClaimSideQuest(second).claimed);
  EXPECT_THAT(QuestLog().GetActiveSideQuests(LIFETIME), IsEmpty());
}

TEST_F(SideQuestTest, TenAchievementsAreActiveAtATime) {
  // Fifteen are defined, ids 200 to 214. The reload checks that loading saved quests keeps to the
  // limit of ten as well.
  for (int32_t id = 200; id < 215; ++id) DefineQuest(static_cast<Quests>(id), LIFETIME, {1});
  QuestLog().RefreshQuestListIfNeeded();
  Session().Reload();
  EXPECT_EQ(QuestLog().GetActiveSideQuests(LIFETIME).size(), 10);
}

TEST_F(SideQuestTest, VictoriesWithAHeroCompleteItsQuest) {
  // DefineQuest returns a reference to the stored template, so the condition can still be set
  // here. The day that passes then brings a set with this quest in it.
  QuestVictoryCondition& condition = DefineQuest(Quests::Char, DAILY, {1}).victoryCondition;
  condition.conditionType = VictoryConditionType::WinBattlesWithHero;
  condition.expectedPartyMember = ARCHER;
  PassDays(1);

  // A victory without the expected hero must leave the quest in progress; the archer's victory
  // then completes it.
  QuestLog().UpdateCharacterVictoriesQuest({Recruit(SWORDSMAN)});
  PassDays(0);
  EXPECT_EQ(FindQuest(DAILY, Quests::Char)->Status(), InProgress);
  QuestLog().UpdateCharacterVictoriesQuest({Recruit(ARCHER)});
  PassDays(0);
  EXPECT_EQ(FindQuest(DAILY, Quests::Char)->Status(), Completed);
}

TEST_F(SideQuestTest, OnlyTheLocalPlayersActionsCount) {
  QuestLog().PlayerRecruited();
  // The second argument marks this player as not local, so the recruit reported through it must
  // change neither counter.
  const auto opponent = MakeRef<Player>(LocalPlayer(), false);
  opponent->SideQuestManager().PlayerRecruited();
  EXPECT_EQ(Counted(Quests::Recruit, DAILY), 1);
  // A single action feeds both the daily counter and the one for the kingdom's level.
  EXPECT_EQ(Counted(Quests::Recruit, SideQuestType::KingdomLevel), 1);
}

TEST_F(SideQuestTest, AvailabilityWeighsTheDayAndTheCondition) {
  using Measure = ConditionTargetCount;
  const auto when = [](Measure measure, QuestComparator comparator, int32_t count, std::string stageId = "") {
    return QuestAvailability{.isConditional = true,
                             .targetCount = measure,
                             .comparator = comparator,
                             .desiredCount = count,
                             .stageToCompleteId = std::move(stageId)};
  };
  Complete("0-1");
  // Stage 0-1 is the one completed stage, so "at least 1" holds and "more than 1" does not.
  // EvenDay and OddDay go by the date unless KingdomLevel is the measure; then the level decides,
  // and that of a new game is odd. CompletedStage needs a stage id and fails without one.
  const std::pair<QuestAvailability, bool> cases[] = {
      {{.isMetadataOnly = true}, false},
      {{.dailyAvailability = DailyAvailability::EvenDay}, true},
      {{.dailyAvailability = DailyAvailability::EvenDay, .targetCount = Measure::KingdomLevel}, false},
      {{.dailyAvailability = DailyAvailability::OddDay, .targetCount = Measure::KingdomLevel}, true},
      {when(Measure::CompletedStages, QuestComparator::GreaterThanEquals, 1), true},
      {when(Measure::CompletedStages, QuestComparator::GreaterThan, 1), false},
      {when(Measure::UncompletedStages, QuestComparator::Equals, 1), true},
      {when(Measure::UncompletedGuildStages, QuestComparator::LesserThan, 0), true},
      {when(Measure::CompletedStage, QuestComparator::None, 0, "0-1"), true},
      {when(Measure::CompletedStage, QuestComparator::None, 0), false},
      {when(Measure::TrialsUnlocked, QuestComparator::None, 0), false},
  };
  const QuestAvailabilityFilter filter(LocalPlayer());
  // The index is printed on failure, as the cases have no names.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(filter.IsEligible(cases[i].first), cases[i].second) << i;
}

TEST_F(SideQuestTest, ConditionsReportHowFarThePlayerHasCome) {
  using enum VictoryConditionType;
  Recruit(ARCHER, 4);
  // More than a 32-bit integer holds, so the gold reported must stop at INT32_MAX and not wrap
  // around.
  LocalPlayer().Data().gold = 5'000'000'000;
  LocalPlayer().GetQuestProgress(7)->status = Claimed;
  // The result reads as met, reached and target. For CompleteOtherQuest the target is the id of
  // the other quest, here 7, and it comes back unchanged next to a reached value of 1.
  const auto judge = [&](VictoryConditionType type, int32_t target, int32_t hero = 0) {
    return QuestManager::DidCompleteCondition(
        {.conditionType = type, .expectedPartyMember = hero, .variableData1 = target}, LocalPlayer(),
        Get<IPlayerActionsCountManager>());
  };
  EXPECT_EQ(judge(CollectGold, 1000), (ConditionProgress{true, INT32_MAX, 1000}));
  EXPECT_EQ(judge(LevelUpHero, 5, ARCHER), (ConditionProgress{false, 4, 5}));
  // A hero the player does not own fails the condition even when the target is 0.
  EXPECT_EQ(judge(LevelUpHero, 0, HEALER), (ConditionProgress{false, 0, 0}));
  EXPECT_EQ(judge(CompleteOtherQuest, 7), (ConditionProgress{true, 1, 7}));
  // The target comes back as 1 whatever was asked for, here 9.
  EXPECT_EQ(judge(CaptureLocalMine, 9), (ConditionProgress{false, 0, 1}));
  EXPECT_EQ(judge(InternalQuestProgress, 0), (ConditionProgress{false, 0, 0}));
}

TEST_F(SideQuestTest, AQuestsTextsFollowItsLevel) {
  const auto data = DefineQuest(Quests::SpendGold, SideQuestType::Seasonal, {500, 12500}).GetMutableCopy();
  data->shortDescription = "Spend {0} gold";
  // Level 7 lies past the two that are defined, so the last one serves: numeral II and target
  // 12500. The quest shares the data object, so the description changed below reaches it too.
  const SideQuest quest(data, MakeRef<SideQuestProgress>(data->questID, InProgress, 7), nullptr);
  // The numeral keeps to the name across a line's end.
  EXPECT_EQ(quest.FormattedName(), "SpendGold\u00A0II");
  EXPECT_EQ(quest.FormattedDescription(), "Spend 12,500 gold");

  data->shortDescription = "Spend {1}";
  // There is no value for {1}, so the text is shown as it stands and the failure is logged.
  EXPECT_EQ(quest.FormattedDescription(), "Spend {1}");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Error formatting side quest description")));
}

TEST_F(SideQuestTest, ALeaguesScoreFeedsEachLevelOfItsQuestAndTheCastleOnce) {
  const auto league = MakeRef<ArenaLeague>(ArenaTypes::Oasis, nullptr);
  league->data->cycle = MakeRef<ArenaCycle>();
  // GetActiveSideQuests finds the league's quests by this id.
  league->data->cycle->id = "cycle";
  const SideQuestData& trophies = DefineQuest(Quests::OnlineCollectTrophies, SideQuestType::PvPArea, {10, 50});
  for (const int32_t level : {0, 1}) {
    // Each level is a quest of its own with its own progress, so a single score has to reach both.
    league->personalQuests.push_back(MakeRef<SideQuest>(
        trophies.GetMutableCopy(), MakeRef<SideQuestProgress>(trophies.questID, InProgress, level), nullptr));
  }
  QuestLog().SetArenaLeague(league, MakeRef<ArenaLeagueProgress>(), true);

  // A score of 30 passes the first target, 10, and stands at 30 of 50 for the second. The
  // kingdom's counter must show 30, not 60, although two quests took the score.
  QuestLog().UpdatePvPQuestProgress(Quests::OnlineCollectTrophies, league.Get(), 30, true, 30);
  const SideQuests quests = QuestLog().GetActiveSideQuests(SideQuestType::PvPArea, "cycle");
  EXPECT_EQ(quests.at(0)->Status(), Completed);
  EXPECT_EQ(quests.at(1)->Status(), InProgress);
  EXPECT_EQ(QuestLog().CurrentValue(*quests.at(1)), 30);
  EXPECT_EQ(Counted(Quests::OnlineCollectTrophies, SideQuestType::KingdomLevel), 30);
}

// Stands in for the events manager: it serves the events a test puts in the list and keeps the
// reports it receives for the test to read.
class ListedLiveEvents : public ILiveEventsManager {
 public:
  Task<> Refresh() override { return {}; }
  Task<BackendResult<int32_t>> GetPlayerRank(const LiveEvent&) override {
    return TaskFromResult<BackendResult<int32_t>>(0);
  }
  bool HasNewLiveEvents() const override { return false; }
  void OnNewEventSeen() override {}
  const std::vector<Ref<LiveEvent>>& AllLiveEvents() const override { return events; }
  // The id is ignored and the first event returned, so a test can prepare only one event, and
  // asking with an empty list throws.
  Ref<LiveEvent> TryGetEventById(const std::string&) const override { return events.at(0); }
  void ReportEventActivity(const LiveEventActivityData& activity) override { reports.push_back(activity); }
  void ReportLiveEventPointsEarnedToAnalytics(const std::string&, int32_t, int32_t score, const std::string&) override {
    lastReportedScore = score;
  }

  std::vector<Ref<LiveEvent>> events;
  std::vector<LiveEventActivityData> reports;
  int32_t lastReportedScore = 0;
};

class LiveEventQuestTest : public SideQuestTest {
 protected:
  // Its two tiers are at 10 and 100 points; only legendary heroes earn any, 2 for each unit.
  LiveEvent& StartEvent(Quests counter, SideQuestType type) {
    // The reference is to the event and not to its place in the vector, so it stays valid if the
    // vector grows.
    LiveEvent& event = *manager.events.emplace_back(MakeRef<LiveEvent>(MakeRef<LiveEventData>()));
    event.progress = MakeRef<LiveEventProgress>();
    event.data->id = "event";
    event.data->type = type;
    event.data->questID = ToQuestId(counter);
    event.data->endTime = ToTimestamp(clock.Now().AddDays(1));
    event.data->variable1Levels = {10, 100};
    event.data->victoryCondition.conditionType = VictoryConditionType::InternalQuestProgress;
    event.data->exchangeRatesPerRarity.legendary = 2;
    for (const int32_t tier : {0, 1}) {
      event.quests.push_back(MakeRef<SideQuest>(
          event.data->GetMutableCopy(), MakeRef<SideQuestProgress>(ToQuestId(counter), InProgress, tier), nullptr));
    }
    return event;
  }

  // Replaced while the fixture is being built, so the stub is in place before SetUp starts the
  // game.
  ListedLiveEvents& manager = Replace<ILiveEventsManager, ListedLiveEvents>();
};

TEST_F(LiveEventQuestTest, ASummonEarnsPointsByRarityWhileTheEventRuns) {
  Get<LiveEventsConfigData>().summonEventConfig.heroMultiplierPerRarity.emplace().legendary = 3;
  const LiveEvent& event = StartEvent(Quests::Summon, SideQuestType::LiveEvent);

  // Evo items are not a hero and earn nothing, even though they belong to one.
  QuestLog().PlayerPerformedSummon(*PlayerReward::PlayerRewardEvoItems(ARCHER, 7));
  EXPECT_THAT(manager.reports, IsEmpty());

  // An arena hero: 3 x 1.5, rounded up.
  QuestLog().PlayerPerformedSummon(*PlayerReward::PlayerRewardHero(CHAMPION, 1, 1));
  EXPECT_EQ(manager.reports.at(0).amount, 5);
  // The 5 units at 2 points each make 10, just enough for the first tier. The second stands at 10
  // of 100.
  EXPECT_EQ(manager.lastReportedScore, 10);
  EXPECT_EQ(event.quests[0]->Status(), Completed);
  EXPECT_EQ(event.quests[1]->CurrProgress(), 10);

  // The event lasts one day, so the same summon now adds nothing to the score of 10.
  PassDays(2);
  QuestLog().PlayerPerformedSummon(*PlayerReward::PlayerRewardHero(CHAMPION, 1, 1));
  EXPECT_EQ(event.progress->overallScore, 10);
}

TEST_F(LiveEventQuestTest, EveryTenthLevelEarnsPointsAndAPersonalEventReportsNone) {
  Get<LiveEventsConfigData>().upgradeHeroEventConfig.levelUpPointsPerRank = {10, 20, 30};
  const LiveEvent& event = StartEvent(Quests::UpgradeHero, SideQuestType::PersonalLiveEvent);
  // Level 20 is a tenth level: the 30 of the third rank at 2 points each make 60. Level 21 adds
  // nothing.
  QuestLog().PlayerHeroLevelUp(Character(CHAMPION, 20, {}, 3));
  QuestLog().PlayerHeroLevelUp(Character(CHAMPION, 21, {}, 3));
  EXPECT_EQ(event.progress->overallScore, 60);
  EXPECT_THAT(manager.reports, IsEmpty());
}

TEST_F(LiveEventQuestTest, AGuildsTotalCompletesTiers) {
  const LiveEvent& event = StartEvent(Quests::Battle, SideQuestType::GuildLiveEvent);
  // The guild's total of 40 completes the tier at 10 and leaves the one at 100 showing 40.
  // GetLiveEvent finds nothing, since a guild event is not the player's live event.
  QuestLog().UpdateEventScore(ToQuestId(Quests::Battle), 40);
  EXPECT_EQ(event.quests[0]->Status(), Completed);
  EXPECT_EQ(QuestLog().CurrentValue(*event.quests[1]), 40);
  EXPECT_FALSE(QuestLog().GetLiveEvent());
}

}  // namespace
}  // namespace velmora
