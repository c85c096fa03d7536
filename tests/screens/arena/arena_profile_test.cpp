#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/events/live/live_event_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "journeys/late_kingdom_test.h"
#include "screens/arena/profile/arena_profile_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The late player's own profile, over the kingdom.
class ArenaProfileTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override {
    OpenTheKingdom(2);
    MapScreensManager::NullableInstance()->ShowProfile();
    driver.Wait("\"Army Power\"");
  }
  ArenaProfileVisuals& Profile() {
    return *GetContainer()
                .Resolve<engine::SceneManager>()
                .Find("KingdomScene")
                ->Root()
                .Find("profile")
                ->GetInChildren<ArenaProfileVisuals>();
  }
  bool Shows(std::string_view target) const { return driver.Sees(target); }
  std::string TextOf(std::string_view target) const {
    const auto seen = engine::ScreenReader(driver.GetEngine()).Find(target);
    return seen.empty() ? "" : seen.front().object->Get<Text>()->GetText();
  }
};

TEST_F(ArenaProfileTest, EachTabShowsItsOwnListAndTheProfileAlwaysOpensOnTheFirst) {
  EXPECT_TRUE(Shows("profileList"));
  EXPECT_FALSE(Shows("eventsList"));
  Profile().SelectTabIndex(2);
  driver.Run(0.5);
  EXPECT_TRUE(Shows("\"No events completed\""));
  EXPECT_FALSE(Shows("profileList"));

  Profile().Close();
  driver.Run(1);
  MapScreensManager::NullableInstance()->ShowProfile();
  driver.Run(1);
  EXPECT_TRUE(Shows("profileList"));
  EXPECT_FALSE(Shows("eventsList"));
}

// The popup asks for a save as it opens, and the time since it counts on while the popup stays open.
TEST_F(ArenaProfileTest, TheLastSaveCountsOnWhileTheProfileIsOpen) {
  driver.Wait("\"Just now\"");
  driver.Run(5.2);
  EXPECT_TRUE(Shows("\"5 seconds ago\""));
  driver.Run(30);
  EXPECT_TRUE(Shows("\"35 seconds ago\""));
}

// A tap outside closes one layer at a time: the sign-in panel first, then the popup.
TEST_F(ArenaProfileTest, ATapOutsideClosesTheSignInPanelBeforeThePopup) {
  driver.Tap("\"Sign In\"");
  driver.Wait("\"Facebook\"");
  Profile().BackgroundTapped();
  driver.Gone("\"Facebook\"");
  EXPECT_TRUE(Shows("\"Army Power\""));
  Profile().BackgroundTapped();
  driver.Gone("\"Army Power\"");
}

// A name is the player's own words: its signs open no tag in the question that asks to take it, nor on the profile.
// The server takes no name that a text could read as a tag: the player keeps the former one, uncounted, and is told.
TEST_F(ArenaProfileTest, ANameWithTagsIsAskedAboutAsTypedAndTheServerKeepsTheFormerOne) {
  const std::string former = Me().Name();
  Profile().ChangePlayerName("B\u00f8b <i>Str\u00f6m</i> <color=red>&");
  driver.Wait("\"My lord, Change name to: \"B\u00f8b <i>Str\u00f6m</i> <color=red>&\"? Future changes*\"");
  driver.Tap("\"Confirm\"");
  driver.Wait("\"Could not change name at this time\"");
  EXPECT_EQ(Me().Name(), former);
  EXPECT_EQ(Me().Data().nameChanges, 0);
  EXPECT_TRUE(Shows("\"" + former + "\""));
  driver.Tap("\"Ok\"");
  driver.Gone("\"Could not change name at this time\"");

  Profile().ChangePlayerName("B\u00f8b <3 Str\u00f6m & <<>");
  driver.Wait("\"My lord, Change name to: \"B\u00f8b <3 Str\u00f6m & <<>\"? Future changes*\"");
  driver.Tap("\"Confirm\"");
  driver.Wait("\"B\u00f8b <3 Str\u00f6m & <<>\"");
  driver.Run(1);
  EXPECT_FALSE(Shows("\"Could not change name at this time\""));
  EXPECT_EQ(Me().Data().nameChanges, 1);
}

// A change after the first is paid for, and paid back when the server does not take the name.
TEST_F(ArenaProfileTest, APaidChangeThatTheServerRefusesGivesTheDiamondsBack) {
  Me().Data().nameChanges = 1;
  const int64_t diamonds = Me().Diamonds();
  Profile().ChangePlayerName("<b>Jack</b>");
  driver.Wait("\"10\"");
  driver.Tap("\"10\"");
  driver.Wait("\"Could not change name at this time\"");
  EXPECT_EQ(Me().Diamonds(), diamonds);
  EXPECT_EQ(Me().Data().nameChanges, 1);
  driver.Tap("\"Ok\"");
  driver.Gone("\"Could not change name at this time\"");

  Profile().ChangePlayerName("Jack the Second");
  driver.Wait("\"10\"");
  driver.Tap("\"10\"");
  driver.Wait("\"Jack the Second\"");
  driver.Run(1);
  EXPECT_EQ(Me().Diamonds(), diamonds - 10);
  EXPECT_EQ(Me().Data().nameChanges, 2);
}

// The tournaments tab lists the rounds that the player took part in and that have ended, the latest first, with how
// long ago each ended; a round still running is not there. A tap opens the round's final board, which offline the
// advisor says cannot be seen now.
TEST_F(ArenaProfileTest, TheTournamentsTabListsTheEndedRoundsLatestFirstAndOpensTheirBoards) {
  const auto round = [&](const std::string& group, const std::string& title, double hoursAgo) {
    auto membership = MakeRef<ArenaLeagueData>(ArenaTypes::ForestArena);
    membership->group = group;
    membership->user = Me().userId;
    membership->cycle = MakeRef<ArenaCycle>();
    membership->cycle->id = "forest-" + group;
    membership->cycle->displayName = title;
    membership->cycle->endTime = ToTimestamp(DateTime::Now().AddHours(-hoursAgo));
    return membership;
  };
  auto& history = Me().Data().historicLeagues;
  history.push_back(round("0-0-7", "Autumn Tourney", 24 * 5.5));
  history.push_back(round("0-0-8", "Winter Tourney", 30));
  history.push_back(round("0-0-9", "Spring Tourney", -10));
  Profile().SelectTabIndex(1);
  driver.Wait("\"Winter Tourney\"");
  driver.Run(0.5);
  EXPECT_EQ(TextOf("tournament0/title"), "Winter Tourney");
  EXPECT_EQ(TextOf("tournament0/subTitle"), "Ended yesterday");
  EXPECT_EQ(TextOf("tournament1/title"), "Autumn Tourney");
  EXPECT_EQ(TextOf("tournament1/subTitle"), "Ended 5 days ago");
  EXPECT_FALSE(Shows("tournament2")) << "a round still running";
  EXPECT_FALSE(Shows("\"No tournaments completed\""));
  TakePicture(driver, "profile_tournaments");

  driver.SetOnline(false);
  driver.Run(2);
  driver.Tap("tournament0");
  driver.Wait("\"My lord, This leaderboard is unavailable at this time\"");
  EXPECT_FALSE(Shows("leaderboard/window"));
  driver.Tap("\"Ok\"");
  driver.Gone("\"My lord, This leaderboard is unavailable at this time\"");
  driver.SetOnline(true);
  driver.Run(5);
  driver.Tap("tournament0");
  driver.Wait("leaderboard/window");
  EXPECT_TRUE(Shows("\"Winter Tourney\"")) << "the board of the round tapped";
}

// The events tab lists the events that ended within the month, the latest first; a tap opens the event's final board.
TEST_F(ArenaProfileTest, TheEventsTabListsTheEventsEndedWithinTheMonthAndOpensTheirBoards) {
  const auto event = [&](const std::string& id, const std::string& name, int32_t daysAgo) {
    auto data = MakeRef<LiveEventData>();
    data->id = id;
    data->groupId = id + "-group";
    data->name = name;
    data->startTime = ToTimestamp(DateTime::Now().AddDays(-daysAgo - 3));
    data->endTime = ToTimestamp(DateTime::Now().AddDays(-daysAgo));
    return data;
  };
  auto& events = Me().Data().liveEventsData;
  events.push_back(event("festival-1", "Harvest Festival", 31));
  events.push_back(event("festival-2", "Frost Festival", 2));
  Profile().SelectTabIndex(2);
  driver.Wait("\"Frost Festival\"");
  driver.Run(0.5);
  EXPECT_EQ(TextOf("event0/subTitle"), "Ended 2 days ago");
  EXPECT_FALSE(Shows("event1")) << "an event that ended more than a month ago";
  EXPECT_FALSE(Shows("\"No events completed\""));

  driver.Tap("event0");
  driver.Wait("leaderboard/window");
  EXPECT_TRUE(Shows("\"Frost Festival\""));
}

}  // namespace
}  // namespace velmora
