/*
 * Drives live events from the server's published list through progress, rewards and ranks to the
 * info texts a player reads. The LiveEventsTest cases publish events, look them up by id, and let
 * Settle or Loop().Await carry the pending server work before they assert. Server answers are
 * scripted by call name or data path, and the test clock decides when a fetch is due and when
 * saved data lapses. LiveEventsScoreTest needs no running game: it fills LiveEventData by hand and
 * checks the points worked out from it.
 */
#include "game/arena/dedovo/tier_type.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/data/data_loader.h"
#include "game/events/info/live_event_info_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/player/economy/gold_system.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/records/player_reward.h"
#include "platform/cloud/transport/local_transport.h"
#include "support/log_capture.h"
#include "support/published_events_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class LiveEventsTest : public PublishedEventsTest {
 protected:
  // The lookup is dereferenced unchecked, so the changes must leave "a" in play. Callers that
  // reload the session fetch the event again instead of keeping this reference.
  LiveEvent& Start(const Json& changes = Json::object()) {
    Publish({Published("a", changes)});
    return *Events().TryGetEventById("a");
  }
  std::vector<std::string> Listed() {
    return Select(Events().AllLiveEvents(), [](const auto& event) { return event->data->id; });
  }
};

TEST_F(LiveEventsTest, ListsWhatIsAnnouncedByItsEndAndFetchesAtMostEveryQuarterHour) {
  // Each event tests one rule. "soon" has not started but is already promoted, so it is listed,
  // and first because it ends before "late". "secret" is promoted only in three hours, so it stays
  // off the list though it can be found by id. "guild" is left out here, where no guild was set
  // up, and "over" has already ended.
  Publish({Published("late", {{"endTime", InHours(1000)}}), Published("soon", {{"startTime", InHours(5)}}),
           Published("secret", {{"promotionTime", InHours(3)}}), Published("guild", {{"type", 5}}),
           Published("over", {{"endTime", InHours(-1)}})});
  EXPECT_THAT(Listed(), ElementsAre("soon", "late"));
  EXPECT_TRUE(Events().TryGetEventById("secret"));
  EXPECT_TRUE(Events().TryGetEventById("soon")->IsPromotion());

  int refreshes = 0;
  int allSeen = 0;
  Events().OnEventsRefreshed.Add([&] { ++refreshes; });
  Events().OnAllNewEventsSeen.Add([&] { ++allSeen; });
  // Both calls raise OnEventsRefreshed, but no quarter hour has passed, so the server has still
  // been asked only once in the whole test.
  Events().Refresh();
  Loop().Await(Events().Refresh());
  EXPECT_EQ(refreshes, 2);
  EXPECT_THAT(Server().Calls("events-getEventsData"), SizeIs(1));

  // At the first call "late" is still unseen, so nothing is raised; once it is flagged, the second
  // call raises the signal. "soon" is never flagged and does not hold the signal back, being only
  // a promotion so far.
  Events().OnNewEventSeen();
  Events().TryGetEventById("late")->FlagSeenNewEvent();
  Events().OnNewEventSeen();
  EXPECT_EQ(allSeen, 1);
}

TEST_F(LiveEventsTest, AFailedFetchChangesNothingAndIsTriedAgainAtOnce) {
  Start();
  Server().Refuse("events-getEventsData", "down");
  clock.Advance(TimeSpan::FromMinutes(15));
  // A quarter hour has passed, so this refresh asks the server and fails. The next one follows
  // without moving the clock and fails as well, which gives the two errors: a failed fetch does
  // not start a new waiting time.
  Events().Refresh();
  Loop().Await(Events().Refresh());
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  EXPECT_THAT(Listed(), ElementsAre("a"));
  EXPECT_THAT(Me().Data().liveEventsProgress, SizeIs(1));
}

// While the server is lost the game is offline and asks for nothing; once it is back the events are fetched again.
TEST_F(LiveEventsTest, AFetchDueWhileTheServerIsLostWaitsForItToComeBack) {
  Start();
  Get<LocalTransport>().SetOnline(false);
  // The loss must be noticed before the clock makes a fetch due, or the refresh below would still
  // go to the server.
  Settle();
  Server().Reply("events-getEventsData", {{"events", Json::array({Published("a"), Published("b")})}});
  clock.Advance(TimeSpan::FromMinutes(15));
  Loop().Await(Events().Refresh());
  // The refresh completes without a call, so awaiting it offline does not hang, and the list stays
  // as it was.
  EXPECT_THAT(Server().Calls("events-getEventsData"), SizeIs(1));
  EXPECT_THAT(Listed(), ElementsAre("a"));
  Get<LocalTransport>().SetOnline(true);
  Settle();
  // No Refresh is called after the return; coming back online is enough to start the overdue
  // fetch.
  EXPECT_THAT(Server().Calls("events-getEventsData"), SizeIs(2));
  EXPECT_THAT(Listed(), ElementsAre("a", "b"));
}

TEST_F(LiveEventsTest, DeletedAndWithdrawnEventsLeavePlayAndEndedOnesStaySavedForAMonth) {
  const Json ending = Published("ending", {{"endTime", InHours(0.4)}});
  Publish({Published("deleted"), Published("withdrawn"), ending});
  // This list flags "deleted" and simply omits the other two. The omission takes "withdrawn" out
  // of play but not "ending", whose end lies only 24 minutes after the first publication.
  Publish({Published("deleted", {{"isDeleted", true}})});
  EXPECT_THAT(Listed(), ElementsAre("ending"));
  EXPECT_FALSE(Events().TryGetEventById("withdrawn"));
  EXPECT_THAT(Me().Data().liveEventsProgress, IsEmpty());

  // The days add up: after 29 the saved entry is still there, and one more day removes it.
  // Publishing an empty list makes the manager go over its saved events again.
  for (const auto& [days, saved] : {std::pair{29, 1}, {1, 0}}) {
    clock.Advance(TimeSpan::FromDays(days));
    Publish({});
    EXPECT_THAT(Me().Data().liveEventsData, SizeIs(saved));
  }
}

TEST_F(LiveEventsTest, PointsAreReportedAndSurviveAReload) {
  Get<LiveEventsConfigData>().summonEventConfig.heroMultiplierPerRarity.emplace().legendary = 2;
  const LiveEvent& event = Start();
  EarnPoints();
  EarnPoints();
  Settle();
  // Copied out before the reload, because the event is looked up anew afterwards and must show the
  // same score.
  const int32_t score = event.progress->overallScore;
  EXPECT_EQ(event.UnclaimedRewardsCount(), 1);
  // Each earning leaves its own record on the server; the two are not merged into one.
  EXPECT_THAT(Server().At("events/activities/a/me"), SizeIs(2));
  Server().Put("leagues/cycles/events/a/groups/g1/me/rank", 4);
  EXPECT_EQ(Loop().Await(Events().GetPlayerRank(event)).Value(), 4);

  Session().Reload();
  Settle();
  const Ref<LiveEvent> reloaded = Events().AllLiveEvents().at(0);
  // The saved list holds the reloaded event's own progress and nothing else, so a reload neither
  // doubles the entry nor leaves the event working on a detached one.
  EXPECT_THAT(Me().Data().liveEventsProgress, ElementsAre(reloaded->progress));
  EXPECT_EQ(reloaded->progress->overallScore, score);
  EXPECT_EQ(reloaded->UnclaimedRewardsCount(), 1);
}

TEST_F(LiveEventsTest, OrbRewardsFollowTheChosenHeroUnlessThereIsNoChoice) {
  const Json choice = Published("choice", {{"heroOptions", {2, 3}}});
  Publish({choice, Published("single", {{"heroOptions", {2}}}), Published("none")});
  // Reads the reward of the second tier, and copies it so that rewards are compared by value.
  const auto orbsOf = [&](const char* id) { return *Events().TryGetEventById(id)->quests.at(1)->Reward(); };
  // A single option is no choice: the reward stays at hero 1 with 2 orbs, the same as for an event
  // without options, and does not turn to hero 2.
  EXPECT_EQ(orbsOf("single"), *PlayerReward::PlayerRewardEvoItems(1, 2));
  EXPECT_EQ(orbsOf("none"), orbsOf("single"));
  // Until the player chooses, the first of several options stands in.
  EXPECT_EQ(orbsOf("choice").itemId, 2);

  Events().TryGetEventById("choice")->ChooseHeroReward(3);
  // Publishing the same definition again shows that a fetch does not undo the choice.
  Publish({choice});
  const int32_t perRank = GoldSystem::DeprecatedEvoItemsPerRankup(*DataLoader::GetCharactersBaseDataByID(3), 0);
  // With a hero chosen, the 2 counts rank-ups instead of orbs, so it is multiplied by what one
  // rank-up of hero 3 takes from rank 0.
  EXPECT_EQ(orbsOf("choice"), *PlayerReward::PlayerRewardEvoItems(3, 2 * perRank));
  EXPECT_EQ(Me().Data().liveEventsData.at(0)->heroId, 3);
}

TEST_F(LiveEventsTest, ATierWithoutAGoalWaitsUntilItHasOne) {
  // One goal for two tiers builds only the first quest. After the default goals are published and
  // the session is reloaded, the second quest appears with its target of 100.
  EXPECT_THAT(Start({{"variable1Levels", {10}}}).quests, SizeIs(1));
  Start();
  Session().Reload();
  Settle();
  EXPECT_EQ(Events().AllLiveEvents().at(0)->quests.at(1)->TargetValue(), 100);
}

TEST_F(LiveEventsTest, AGuildEventScoresTheGuildsTotal) {
  Server().Put("guilds/base/owls", {{"displayName", "Owls"}});
  Server().Put("users/me/guild", {{"guildId", "owls"}});
  // The entry is stored under the guild's id, not under "me", so both score and rank below can
  // only come from the guild.
  Server().Put("leagues/cycles/events/a/groups/g1/owls", {{"score", 120}, {"rank", 2}});
  Server().Reply("events-getEventsData", {{"events", Json::array()}});
  Settle();
  LiveEvent& event = Start({{"type", 5}});
  event.ListenToLeaderboardUpdates();
  Get<IFirebaseManager>().LoadGuildScore(event, "owls");
  Get<IFirebaseManager>().LoadEventLeaderboard(event);
  Settle();
  EXPECT_EQ(event.progress->overallScore, 120);
  // The guild's 120 points pass the second tier's goal of 100, so both rewards wait to be claimed
  // though the player earned nothing here.
  EXPECT_EQ(event.UnclaimedRewardsCount(), 2);
  EXPECT_THAT(event.currentScores, ElementsAre(event.LocalPlayerRecord()));
  // On a guild event the local player's record stands for the guild, which is why it carries the
  // guild's name.
  EXPECT_EQ(event.LocalPlayerRecord()->Ranker()->DisplayName(), "Owls");
  EXPECT_EQ(Loop().Await(Events().GetPlayerRank(event)).Value(), 2);
}

// The rank is followed per screen: a second listen does not hear twice, a deleted rank reads 0, and one screen that
// stops leaves another that still listens hearing.
TEST_F(LiveEventsTest, ThePersonalRankIsHeardOncePerListenerUntilItStops) {
  LiveEvent& event = Start();
  IFirebaseManager& backend = Get<IFirebaseManager>();
  // These objects serve as the identity of a listener: the backend tells screens apart by owner,
  // not by callback.
  const Tracked first;
  const Tracked second;
  std::vector<std::string> heard;
  const auto listen = [&](const Tracked& owner, const std::string& name) {
    return backend.ListenToEventPersonalRank(
        event, owner, [&heard, name](int32_t rank) { heard.push_back(name + std::to_string(rank)); }, "me");
  };
  const std::string rank = "leagues/cycles/events/a/groups/g1/me/rank";
  Server().Put(rank, 7);
  ASSERT_TRUE(listen(first, "a"));
  ASSERT_TRUE(listen(first, "a"));
  Settle();
  // The exchange empties the list while reading it, so each check sees only what was heard since
  // the last one.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a7"));
  ASSERT_TRUE(listen(second, "b"));
  Settle();
  // Drops whatever the new listener heard on joining; only the deletion that follows is to be
  // checked.
  heard.clear();
  // Putting a null deletes the value, and listeners hear that as rank 0.
  Server().Put(rank, nullptr);
  Settle();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a0", "b0"));
  EXPECT_TRUE(backend.StopListeningToEventPersonalRank(event, first, "me"));
  Server().Put(rank, 3);
  Settle();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("b3"));
  EXPECT_TRUE(backend.StopListeningToEventPersonalRank(event, second, "me"));
  Server().Put(rank, 4);
  Settle();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LiveEventsTest, ArenaWinsAreRatedByTier) {
  using enum TierType;
  // Rates are matched to tiers by position: 10 for Bronze1, 20 for Bronze2, 10 for Bronze3. Tiers
  // with an equal rate share one entry, and Platinum, which has no rate, scores 0.
  const LiveEventData& data = *Start({{"questID", 85}, {"exchangeRates", {10, 20, 10}}}).data;
  EXPECT_THAT(LiveEventsScoreUtils::GetScoreList(data),
              ElementsAre(Pair(10, ElementsAre(Bronze1, Bronze3)), Pair(20, ElementsAre(Bronze2))));
  EXPECT_EQ(LiveEventsScoreUtils::GetEventScoreForType(data, Bronze2), 20);
  EXPECT_EQ(LiveEventsScoreUtils::GetEventScoreForType(data, Platinum), 0);
}

// Points of one activity by the kind of the event and by which of its tables rates the quest.
TEST(LiveEventsScoreTest, AnActivityEarnsByItsEventsRatesAndOnlyInALiveEventsKind) {
  LiveEventData plain;
  plain.type = SideQuestType::LiveEvent;
  plain.questID = ToQuestId(Quests::Battle);
  plain.exchangeRates = {1.5f, 2};
  struct Case {
    SideQuestType type;
    int32_t amount, index, points;
  };
  for (const auto [type, amount, index, points] : {
           Case{SideQuestType::LiveEvent, 1, 0, 2},          // 1.5 rounds to even
           Case{SideQuestType::GuildLiveEvent, 3, 0, 4},     // and so does 4.5
           Case{SideQuestType::PersonalLiveEvent, 3, 1, 6},  //
           Case{SideQuestType::LiveEvent, 7, 2, 7},          // past the rates, the amount itself
           Case{SideQuestType::PvPArea, 3, 1, 0},            // no live event earns nothing
       }) {
    // Only the type changes from case to case while the rates stay. PvPArea therefore earns 0
    // although index 1 has a rate of 2, which gives a personal event 3 * 2 = 6.
    plain.type = type;
    EXPECT_EQ(LiveEventsScoreUtils::GetScoreForActivity(plain, amount, index), points)
        << static_cast<int32_t>(type) << " " << amount << " " << index;
  }

  LiveEventData explore;
  explore.type = SideQuestType::LiveEvent;
  explore.questID = ToQuestId(Quests::ExploreArea);
  explore.exchangeRatesPerDifficulty.normal = 1;
  explore.exchangeRatesPerDifficulty.nightmare = 4;
  // For this quest the index is a difficulty. 3 stands for nightmare, so 2 * 4 = 8, and the 4 used
  // next is the first index past the end.
  EXPECT_EQ(LiveEventsScoreUtils::GetScoreForActivity(explore, 2, 3), 8);
  // A difficulty past the order is reported, and rated as the first.
  const LogCapture log;
  EXPECT_EQ(LiveEventsScoreUtils::GetScoreForActivity(explore, 2, 4), 2);
  EXPECT_THAT(log.reports, SizeIs(1));

  LiveEventData orbs;
  orbs.type = SideQuestType::PersonalLiveEvent;
  orbs.questID = ToQuestId(Quests::OrbCollect);
  orbs.exchangeRatesPerRarity.legendary = 10;
  // For orbs the index is a rarity: 3 * 10 = 30 for Legendary, while Common has no rate and earns
  // nothing.
  EXPECT_EQ(LiveEventsScoreUtils::GetScoreForActivity(orbs, 3, RarityIndex(ObjectRarity::Legendary)), 30);
  EXPECT_EQ(LiveEventsScoreUtils::GetScoreForActivity(orbs, 3, RarityIndex(ObjectRarity::Common)), 0);
}

TEST_F(LiveEventsTest, InfoPanelsLeaveOutWhatEarnsNothing) {
  auto& config = Get<LiveEventsConfigData>();
  // The last placeholder takes the plural ending, so one point reads "1 point" and four read "4
  // points".
  config.tomesEventInfoFormat = "{0} {1}: {2} point{3}";
  // The position in this list gives the rank, counted from 1. Rank 1 earns 0 and gets no line;
  // ranks 2 and 3 show 1 and 30.
  config.upgradeHeroEventConfig.rankUpPoints = {0, 1, 30};
  config.upgradeHeroEventConfig.infoConfigs = {{{"", "{0}: {1} point{2}"}, UpgradeHeroInfoType::RankUp, "Ranks"},
                                               {{"", "{0} x{1}"}, UpgradeHeroInfoType::RarityMultiplier, "Rarity"}};
  Publish({Published("tomes", {{"questID", 114}, {"exchangeRatesPerTomeTypes", {{"advanced", 4}}}}),
           Published("heroes", {{"questID", 110}}), Published("summons"),
           Published("rares", {{"questID", 110}, {"exchangeRatesPerRarity", {{"rare", 2}}}})});
  auto& info = Get<ILiveEventInfoProvider>();
  const auto panels = [&](const char* id) {
    const LiveEvent& event = *Events().TryGetEventById(id);
    std::vector<std::string> texts;
    for (int32_t index = 0; index < info.GetAmountOfInfoPanels(event); ++index)
      texts.push_back(info.GetInfoByIndex(event, index).text);
    return texts;
  };
  // Only the advanced tome has a rate, so it alone gets a line. The outer panels are counted too,
  // with empty texts.
  EXPECT_THAT(panels("tomes"), ElementsAre("", "Advanced Force: 4 points", ""));
  EXPECT_THAT(panels("heroes"), ElementsAre("<U>Ranks</U>\n2: 1 point\n3: 30 points", "<U>Rarity</U>\nLegendary x5"));
  EXPECT_EQ(panels("rares").at(1), "<U>Rarity</U>\nRare x2");
  EXPECT_THAT(panels("summons"), SizeIs(5));
  // An event the provider does not serve still reports panels, so the panel count can't be used to
  // ask whether it does.
  EXPECT_FALSE(info.CanGetInfoFromProvider(*Events().TryGetEventById("summons")));
}

}  // namespace

}  // namespace velmora
