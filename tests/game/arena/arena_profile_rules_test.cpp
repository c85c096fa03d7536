/*
 * Checks the text and list rules behind player profiles and past competitions, from name refusal
 * to the order of finished leagues and events. The rules are called directly with plain values or
 * a hand-filled PlayerData, and time comes from fixed dates, so no backend or waiting is involved.
 */
#include <gmock/gmock.h>

#include "core/time/manual_clock.h"
#include "core/time/timestamps.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/historic_competitions.h"
#include "game/arena/players/arena_profile_rules.h"
#include "game/events/live/live_event_data.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

// The whole name is compared once outer spaces and case are set aside: " System " is refused,
// while "Systems" merely begins with the word and passes.
TEST(ArenaProfileRulesTest, SystemAndBlankNamesAreRefusedWhateverTheirCaseAndSpaces) {
  for (const char* name : {"system", " System ", "SYSTEM", "", "   ", "\t"}) {
    EXPECT_TRUE(ArenaProfileRules::IsRefusedName(name)) << '[' << name << ']';
  }
  for (const char* name : {"Systems", "Lady Brannoc", " a "}) {
    EXPECT_FALSE(ArenaProfileRules::IsRefusedName(name)) << '[' << name << ']';
  }
}

TEST(ArenaProfileRulesTest, TheLastSaveIsToldInSecondsForTenMinutes) {
  EXPECT_EQ(ArenaProfileRules::LastSaveText(0), "Just now");
  EXPECT_EQ(ArenaProfileRules::LastSaveText(1), "1 seconds ago");
  EXPECT_EQ(ArenaProfileRules::LastSaveText(599), "599 seconds ago");
  EXPECT_EQ(ArenaProfileRules::LastSaveText(600), "N/A");
}

TEST(ArenaProfileRulesTest, OnlyTheFirstChangeWarnsOfThePriceOfTheNext) {
  EXPECT_EQ(ArenaProfileRules::NameChangeQuestion("Ada", true),
            "My lord,\nChange name to: \"Ada\"?\nFuture changes may cost us diamonds");
  EXPECT_EQ(ArenaProfileRules::NameChangeQuestion("Ada", false), "My lord,\nChange name to: \"Ada\"?");
}

// Part days are dropped, not rounded: 30 hours is one day, and 3.9 days reads as 3. Below one
// whole day, as with 5 hours, the text is still "In progress".
TEST(HistoricCompetitionsTest, ACompetitionReadsByTheWholeDaysSinceItEnded) {
  const DateTime now(2027, 1, 11, 21, 0, 0);
  const auto endedHoursAgo = [&](double hours) {
    return HistoricCompetitions::EndedText(HistoricCompetitions::DaysSinceEnd(now.AddHours(-hours), now));
  };
  EXPECT_EQ(endedHoursAgo(5), "In progress");
  EXPECT_EQ(endedHoursAgo(30), "Ended yesterday");
  EXPECT_EQ(endedHoursAgo(3.9 * 24), "Ended 3 days ago");
}

class HistoricListsTest : public testing::Test {
 protected:
  HistoricListsTest() : clock(DateTime(2027, 1, 11, 21, 0, 0)) {}
  // A negative count gives a time in the future, which is how the tests make something still
  // running.
  int64_t DaysAgo(double days) const { return ToTimestamp(clock.Now().AddDays(-days)); }
  // With no end given, the league has no cycle set. The Ref returned is the one stored in data, so
  // tests can compare list entries with it.
  Ref<ArenaLeagueData> League(const std::string& group, std::optional<int64_t> end) {
    const auto league = MakeRef<ArenaLeagueData>();
    league->group = group;
    if (end) {
      league->cycle = MakeRef<ArenaCycle>();
      league->cycle->endTime = *end;
    }
    return data.historicLeagues.emplace_back(league);
  }
  Ref<LiveEventData> Event(const std::string& id, int64_t end) {
    const auto event = MakeRef<LiveEventData>();
    event->id = id;
    event->endTime = end;
    return data.liveEventsData.emplace_back(event);
  }

  ManualClock clock;
  PlayerData data;
};

TEST_F(HistoricListsTest, OnlyEndedRoundsAreListedTheLatestFirst) {
  const auto first = League("first", DaysAgo(9));
  League("running", DaysAgo(-2));
  const auto second = League("second", DaysAgo(2));
  const auto noRound = League("no round", std::nullopt);
  // The league without a round counts as ended and comes first, then 2 days ago, then 9. They were
  // added in another order, so the list must be sorted.
  EXPECT_THAT(HistoricCompetitions::FinishedLeagues(data, clock), testing::ElementsAre(noRound, second, first));
}

TEST_F(HistoricListsTest, OnlyEndedEventsOfTheLastMonthAreListedTheLatestFirst) {
  // 29 and 31 days stand on either side of the month's limit.
  const auto first = Event("first", DaysAgo(29));
  Event("too old", DaysAgo(31));
  Event("running", DaysAgo(-1));
  const auto second = Event("second", DaysAgo(0.5));
  EXPECT_THAT(HistoricCompetitions::FinishedEvents(data, clock), testing::ElementsAre(second, first));
}

}  // namespace
}  // namespace velmora
