/*
 * Checks the services around a player: daily and weekly resets, the army cap, visits, action
 * counters, travel events, days away and story quests. Some are reached through Me() and others
 * through Get(), but both work on the current player's save data. Where time matters, a test sets
 * the clock first and then asks the service, since refresh times are derived from the clock when a
 * reset runs.
 */
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_visit.h"
#include "game/player/army/army_cap_purchase.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/player/resets/player_periodic_data_manager.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/save/chests/player_chest_usage_data.h"
#include "game/save/quests/player_periodic_data.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using PlayerServicesTest = PlayerTest;
using enum SideQuestType;

TEST_F(PlayerServicesTest, TheDayEndsAtMidnightAndClearsDailyLimits) {
  PlayerDailyDataManager& day = Me().DailyDataManager();
  IPlayerEnergyManager& guild = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Guild);
  // A player who has never had a reset is due at once. ResetNextUpdateTime() then sets the next
  // one to the coming midnight, one second away at 23:59:59.
  EXPECT_TRUE(day.ShouldTriggerUpdate());
  clock.Set(DateTime(2024, 3, 13, 23, 59, 59));
  day.ResetNextUpdateTime();
  EXPECT_EQ(day.SecondsToRefresh(), 1);
  EXPECT_FALSE(day.ShouldTriggerUpdate());

  guild.IncreaseDailyEnergyPurchases();
  PlayerChestUsageData& chests = *Me().Data().chestUsageData;
  // Fills the existing usage record with one opened chest. If the read failed, the zero checked at
  // the end would prove nothing, so the test stops here.
  ASSERT_TRUE(ReadJson(R"({"openedChests": [0, 0, 0, 0, 0, 0, 0, 0, 1]})", chests));
  clock.Advance(TimeSpan::FromSeconds(2));
  // Asking does not clear anything. The purchases and opened chests fall to zero only in the
  // ResetNextUpdateTime() call that follows.
  EXPECT_TRUE(day.ShouldTriggerUpdate());
  day.ResetNextUpdateTime();
  EXPECT_EQ(guild.DailyEnergyPurchases(), 0);
  EXPECT_EQ(chests.OpenedChests().at(static_cast<size_t>(ChestFaction::Oasis)), 0);
}

TEST_F(PlayerServicesTest, ANewDayBeginsOnlyOnceItIsDue) {
  PlayerDailyDataManager& day = Me().DailyDataManager();
  IPlayerEnergyManager& guild = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Guild);
  clock.Set(DateTime(2024, 3, 13, 23, 59, 58));
  EXPECT_TRUE(day.BeginNewDayIfDue());
  EXPECT_EQ(day.SecondsToRefresh(), 2);

  guild.IncreaseDailyEnergyPurchases();
  // A second call on the same day must leave the purchase count and the refresh time alone. Three
  // seconds after 23:59:58 it is 00:00:01, and the same call then clears the count.
  EXPECT_FALSE(day.BeginNewDayIfDue());
  EXPECT_EQ(guild.DailyEnergyPurchases(), 1);
  EXPECT_EQ(day.SecondsToRefresh(), 2);

  clock.Advance(TimeSpan::FromSeconds(3));
  EXPECT_TRUE(day.BeginNewDayIfDue());
  EXPECT_EQ(guild.DailyEnergyPurchases(), 0);
  EXPECT_FALSE(day.ShouldTriggerUpdate());
}

TEST_F(PlayerServicesTest, AWeekEndsWhenEveryQuestIsClaimed) {
  // Kept outside the list so that its status can be changed later. Completed is not enough to end
  // the week, and the clock is not moved here: the claim alone makes the update due.
  const auto last = MakeRef<SideQuestProgress>(2, QuestStatus::Completed);
  Me().Data().weeklyData->questsProgress = {MakeRef<SideQuestProgress>(1, QuestStatus::Claimed), last};
  EXPECT_FALSE(Me().WeeklyDataManager().ShouldTriggerUpdate());
  last->status = QuestStatus::Claimed;
  EXPECT_TRUE(Me().WeeklyDataManager().ShouldTriggerUpdate());
}

TEST_F(PlayerServicesTest, TheArmyCapGrowsForEverAtTheLastPrice) {
  auto& armyCap = Get<IArmyCapSizeManager>();
  Me().Data().armySizeCapData.cap = 1;
  Recruit();
  EXPECT_TRUE(armyCap.DidReachMaxCap());

  for (int32_t price : {10, 20, 30, 30, 30}) {
    // The price has to be read before the upgrade, since it belongs to the next step. After the
    // third step it stays at 30, and five steps lift the cap by 25, from 1 to 26.
    EXPECT_EQ(armyCap.NextUpgradeCostInDiamonds(), price);
    armyCap.UpgradeCap();
  }
  EXPECT_EQ(armyCap.CurrentArmyCap(), 26);
  EXPECT_FALSE(armyCap.DidReachMaxCap());
}

TEST_F(PlayerServicesTest, TheArmyCapIsRaisedForItsPriceInGoldOrDiamondsAndNeverForLess) {
  auto& armyCap = Get<IArmyCapSizeManager>();
  // Empties both balances first, so that the 100 gold and 5 diamonds below are all the player has,
  // whatever a new game starts with.
  Me().SpendGold(static_cast<int32_t>(Me().Gold()), "Test");
  Me().SpendDiamonds(static_cast<int32_t>(Me().Diamonds()), "Test");
  Me().AddGold(100);
  Me().AddDiamonds(5);
  const int32_t cap = armyCap.CurrentArmyCap();

  // The flag selects diamonds when true and gold when false. Both prices are above the balance,
  // and a refused purchase must neither raise the cap nor be reported.
  EXPECT_FALSE(ArmyCapPurchase::Purchase(Me(), armyCap, Analytics(), true, 10));
  EXPECT_FALSE(ArmyCapPurchase::Purchase(Me(), armyCap, Analytics(), false, 101));
  EXPECT_EQ(Analytics().Count("ReportArmyCapIncrease"), 0);
  EXPECT_EQ(armyCap.CurrentArmyCap(), cap);

  // Read before paying, because the purchase moves it on to the step after. A balance equal to the
  // price is enough and ends at zero.
  const int32_t next = armyCap.NextUpgradeArmyCap();
  EXPECT_TRUE(ArmyCapPurchase::Purchase(Me(), armyCap, Analytics(), false, 100));
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(armyCap.CurrentArmyCap(), next);
  EXPECT_TRUE(ArmyCapPurchase::Purchase(Me(), armyCap, Analytics(), true, 5));
  EXPECT_EQ(Me().Diamonds(), 0);
  EXPECT_EQ(Analytics().Count("ReportArmyCapIncrease"), 2);
}

TEST_F(PlayerServicesTest, AnArenasFirstVisitFindsItsTavernOnce) {
  ASSERT_FALSE(Me().HasVisitedArena(ArenaTypes::Oasis));
  ASSERT_FALSE(Me().HasVisitedTavern(TavernType::Oasis));
  struct PlayModes : IPlayModesManager {
    // Answers "not visited" even on the second visit, so the single mark below shows that the
    // player's own record of visited arenas prevents the repeat.
    bool DidVisitPlaymode(PlayModeType) const override { return false; }
    void MarkAsVisited(PlayModeType type, bool isVisited) override { marks.emplace_back(type, isVisited); }
    std::vector<std::pair<PlayModeType, bool>> marks;
  } playModes;
  ArenaVisit::Visit(Me(), playModes, ArenaTypes::Oasis);
  ArenaVisit::Visit(Me(), playModes, ArenaTypes::Oasis);
  EXPECT_THAT(playModes.marks, testing::ElementsAre(std::pair{PlayModeType::Tournaments, false}));
  EXPECT_TRUE(Me().HasVisitedArena(ArenaTypes::Oasis));
  EXPECT_TRUE(Me().HasVisitedTavern(TavernType::Oasis));
  EXPECT_FALSE(Me().HasVisitedArena(ArenaTypes::GoldenVale));
  EXPECT_FALSE(Me().HasVisitedTavern(TavernType::GoldenVale));
}

TEST_F(PlayerServicesTest, AnActionCountsInEverySetUntilThatSetIsCleared) {
  auto& counters = Get<IPlayerActionsCountManager>();
  counters.UpdateActionCount(5, 2, "x");
  // The set in braces is left out of this count, and the next call counts in WeeklyTemplate only.
  // That gives "y" 3 + 4 = 7 in the weekly set and nothing in the daily one.
  counters.UpdateActionCount(5, 3, "y", {DailyTemplate});
  counters.UpdateActionCount(5, 4, "y", {}, WeeklyTemplate);
  EXPECT_EQ(counters.GetActionCount(5, DailyTemplate, "y"), 0);
  EXPECT_EQ(counters.GetActionCount(5, WeeklyTemplate, "y"), 7);
  EXPECT_EQ(counters.GetActionCount(5, Obsolete), 0);

  // Removes only what was counted under "x" in the weekly set, so the 7 under "y" remain until the
  // second reset. The Lifetime set is not affected by either.
  counters.ResetCounters(WeeklyTemplate, "x", false);
  EXPECT_EQ(counters.GetActionCount(5, WeeklyTemplate), 7);
  counters.ResetCounters(WeeklyTemplate, "", true);
  EXPECT_EQ(counters.GetActionCount(5, WeeklyTemplate), 0);
  EXPECT_EQ(counters.GetActionCount(5, Lifetime), 2);
}

TEST_F(PlayerServicesTest, CountersFollowANewPlayer) {
  // Taken once and used again after the new game starts. The service has to switch to the new
  // player's data, or the last count would be 10 instead of 1.
  auto& counters = Get<IPlayerActionsCountManager>();
  counters.SetSingleCounterActionCount(5, Lifetime, 9);
  Get<IPlaySessionsCounter>().Increment();

  Session().StartNewGame();
  EXPECT_EQ(Me().Data().actionCounters.size(), 12u);
  EXPECT_EQ(Get<IPlaySessionsCounter>().Count(), 0);
  counters.UpdateActionCount(5, 1);
  EXPECT_EQ(counters.GetActionCount(5, Lifetime), 1);
}

TEST_F(PlayerServicesTest, MovesAreAnnouncedByHowFarTheyGo) {
  // Set before the counters are bound, so this first move is not counted.
  Me().SetOverworldLocation({1, 1, 1});
  const int& moves = Raises(Me().onPlayerLocationChanged);
  const int& mapChanges = Raises(Me().onPlayerMapChanged);
  // The first target is where the player already stands and raises nothing. The second changes the
  // map and raises both events, the third stays on that map and raises only the location event.
  for (const OverworldLocation& to : {OverworldLocation(1, 1, 1), {2, 1, 1}, {2, 1, 2}}) Me().SetOverworldLocation(to);

  EXPECT_EQ(moves, 2);
  EXPECT_EQ(mapChanges, 1);
}

TEST_F(PlayerServicesTest, DaysAwayAreWholeDaysSinceTheSaveAndTheLastWelcomeBack) {
  clock.Set(DateTime(2024, 3, 1, 12, 0, 0));
  Me().Data().lastSaveTime = ToTimestamp(clock.Now());
  Me().Data().lastWelcomeBackRewardTime = ToTimestamp(clock.Now() - TimeSpan::FromDays(90));
  // One second short of 14 days counts as 13, and the welcome-back reward 90 days earlier gives 90
  // + 13 = 103. The remaining second completes the day.
  clock.Advance(TimeSpan::FromDays(14) - TimeSpan::FromSeconds(1));
  EXPECT_EQ(Me().DaysSinceSave(), 13);
  EXPECT_EQ(Me().DaysSinceWelcomeBackReward(), 103);
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Me().DaysSinceSave(), 14);
}

TEST_F(PlayerServicesTest, AStoryQuestIsStartedAndClaimedOnce) {
  const auto quest = MakeRef<QuestData>();
  quest->questID = QuestData::TUTORIAL_ARMS_REACH_ID;
  EXPECT_TRUE(Me().StartQuest(*quest));
  // A started quest cannot be claimed until its status is Completed, which the test sets directly.
  // Once claimed it can be neither claimed nor started again.
  EXPECT_FALSE(Me().ClaimQuest(*quest));

  Me().GetQuestProgress(quest->questID)->status = QuestStatus::Completed;
  EXPECT_TRUE(Me().ClaimQuest(*quest));
  EXPECT_FALSE(Me().ClaimQuest(*quest));
  EXPECT_FALSE(Me().StartQuest(*quest));
}

TEST_F(PlayerServicesTest, AnActiveQuestAndAPreQuestLocationExcludeEachOther) {
  const auto quest = MakeRef<QuestData>();
  quest->questID = 4;
  Me().SetActivePreQuestLocation({1, 2, 3});
  Me().SetActiveQuest(quest);
  // Setting either one clears the other: a zero location and quest id 0 mean that none is active.
  EXPECT_TRUE(Me().Data().activePreQuestLocation.IsZero());
  EXPECT_EQ(Me().Data().activeQuestId, 4);

  Me().SetActivePreQuestLocation({1, 2, 3});
  EXPECT_EQ(Me().Data().activeQuestId, 0);
}

}  // namespace

}  // namespace velmora
