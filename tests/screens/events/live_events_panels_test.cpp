/*
 * Checks what the event panels and their list show, by publishing event descriptions and reading
 * the view models built from them. Published describes an event as overrides of a default one,
 * Publish makes it known to the manager, and Panel looks it up there by id and wraps it in a new
 * view model. Time moves only where a test advances the clock, and Settle has to run before an
 * expectation that depends on an answer from the server or on the list's own update.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "screens/events/live_events_panel_view_model.h"
#include "support/published_events_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using States = LiveEventsPanelViewModel::PanelStates;

// Only quest 81 has a picture. The default event shows it, while the guild event, whose quest is
// 3, gets the empty name.
struct Icons : IQuestIdSpriteProvider {
  std::string GetSpriteByQuestId(int32_t questId) override { return questId == 81 ? "summon_icon" : ""; }
};

class LiveEventsPanelsTest : public PublishedEventsTest {
 protected:
  void SetUp() override {
    PublishedEventsTest::SetUp();
    container.Bind<LiveEventsPanelViewModel::Factory>();
  }

  // Each call makes another view model over the same event, so a test that follows one panel
  // through time or through requests keeps it in a variable.
  Ref<LiveEventsPanelViewModel> Panel(const std::string& id) {
    return LiveEventsPanelViewModel::Factory(container).Create(Events().TryGetEventById(id));
  }
  static std::vector<std::string> Ids(const std::vector<Ref<LiveEventsPanelViewModel>>& panels) {
    std::vector<std::string> ids;
    for (const auto& panel : panels) ids.push_back(panel->ToString());
    return ids;
  }

  // Replaced while the fixture is constructed, which is before SetUp runs and before a panel can
  // ask for its icon.
  Icons& icons = Replace<IQuestIdSpriteProvider, Icons>();
};

TEST_F(LiveEventsPanelsTest, AnEventsKindTitleIconAndTimerFollowItsDataAndItsStart) {
  Publish({Published("ranked"), Published("guild", {{"type", 5}, {"questID", 3}}), Published("personal", {{"type", 7}}),
           Published("soon", {{"startTime", InHours(5)}})});
  const auto ranked = Panel("ranked");
  EXPECT_EQ(ranked->PanelState(), States::Ranked);
  EXPECT_EQ(Panel("guild")->PanelState(), States::Guild);
  EXPECT_EQ(Panel("personal")->PanelState(), States::Personal);
  EXPECT_EQ(ranked->Title(), "Summoning Event");
  EXPECT_EQ(ranked->IconSprite(), "summon_icon");
  EXPECT_EQ(Panel("guild")->IconSprite(), "");
  EXPECT_FALSE(ranked->IsGrayscale());
  EXPECT_EQ(ranked->TimerLeftText(), "Ends in:");
  // Counted in seconds: 24 hours are 86400, less PUBLISHING_DELAY. The same delay comes off the
  // five hours until the start of "soon" below.
  EXPECT_EQ(ranked->TimerRefreshMethod(), 24 * 3600 - PUBLISHING_DELAY);

  // Marked as new so that the missing badge below is due to the event not having started; a
  // running event with this flag shows it.
  Events().TryGetEventById("soon")->progress->isNew = true;
  const auto soon = Panel("soon");
  EXPECT_TRUE(soon->IsGrayscale());
  EXPECT_EQ(soon->TimerLeftText(), "Starts in:");
  EXPECT_EQ(soon->TimerRefreshMethod(), 5 * 3600 - PUBLISHING_DELAY);
  EXPECT_FALSE(soon->ShouldShowNewIndicator());
  EXPECT_FALSE(soon->ShouldShowStandardNotification());

  // 30 hours lie past the 24-hour event's end. The panel made before the jump has to notice it, as
  // it is not built again.
  clock.Advance(TimeSpan::FromHours(30));
  EXPECT_TRUE(ranked->IsExpired());
  EXPECT_FALSE(ranked->ShouldShowTimer());
}

TEST_F(LiveEventsPanelsTest, ProgressCountsCompletedMilestonesAndTheBadgeWaitsUntilTheEventIsSeen) {
  Publish({Published("a")});
  LiveEvent& event = *Events().TryGetEventById("a");
  event.progress->isNew = true;
  // Two earnings complete exactly one milestone. The assertion stops the test if they don't, since
  // the "1/{0}" and the badge's amount of 1 rest on it.
  EarnPoints();
  EarnPoints();
  Settle();
  ASSERT_EQ(event.UnclaimedRewardsCount(), 1);
  const auto panel = Panel("a");
  EXPECT_TRUE(panel->ShouldShowNewIndicator());
  EXPECT_FALSE(panel->ShouldShowStandardNotification());

  // The same panel answers differently at once, so it reads the flag at each call and keeps no
  // copy from its creation.
  event.progress->isNew = false;
  EXPECT_TRUE(panel->ShouldShowStandardNotification());
  EXPECT_EQ(panel->StandardNotificationAmount(), 1);
  EXPECT_FALSE(panel->AreMilestonesCompleted());
  EXPECT_EQ(panel->SliderText(), Format("1/{0}", event.AllRewardsCount()));
  EXPECT_FLOAT_EQ(panel->SliderValue(), 1.0F / static_cast<float>(event.AllRewardsCount()));
}

TEST_F(LiveEventsPanelsTest, AnEventWithoutCountedMilestonesReadsCompletedWithAFullBar) {
  // With both lists empty the count of rewards is 0, and completed divided by all would be 0/0.
  // The panel must treat this as done, with a bar of 1.
  Publish({Published("bare", {{"variable1Levels", Json::array()}, {"personalRewards", Json::array()}})});
  const auto panel = Panel("bare");
  ASSERT_EQ(Events().TryGetEventById("bare")->AllRewardsCount(), 0);
  EXPECT_TRUE(panel->AreMilestonesCompleted());
  EXPECT_EQ(panel->SliderText(), "Completed!");
  EXPECT_FLOAT_EQ(panel->SliderValue(), 1);
  EXPECT_FALSE(panel->Reward());
}

TEST_F(LiveEventsPanelsTest, TheHeadlineRewardIsTheFirstTiersFirstElseTheLastPersonalOne) {
  Publish({Published("tiers",
                     {{"rewardTiers",
                       {{{"ranks", "1-1"}, {"rewards", {{{"rewardType", "hero"}, {"amount", 1}, {"itemId", 12}}}}}}}}),
           Published("personal")});
  // The hero's itemId of 12 in the first tier comes back as the character. "personal" has no tiers
  // of its own here and falls back to a personal reward, which is no hero.
  EXPECT_EQ(Panel("tiers")->EventCharacter(), 12);
  const auto personal = Panel("personal");
  ASSERT_TRUE(personal->Reward());
  EXPECT_EQ(personal->Reward()->rewardType, RewardType::evoItem);
  EXPECT_FALSE(personal->EventCharacter());
}

TEST_F(LiveEventsPanelsTest, OnlyRankedPanelsFetchTheirRankAndAtMostOncePerSecond) {
  Publish({Published("a"), Published("guild", {{"type", 5}})});
  Server().Put("leagues/cycles/events/a/groups/g1/me/rank", 12);
  const auto panel = Panel("a");
  int received = 0;
  panel->OnRankReceived.Add([&] { ++received; });
  // Both calls ask for the rank within the same second, and only one answer may arrive.
  panel->FetchRank();
  panel->HandleAwake();
  Settle();
  EXPECT_EQ(panel->Rank(), 12);
  EXPECT_EQ(received, 1);

  // A full second later the panel may ask again, but it is destroyed before the answer is
  // delivered, so the count stays at 1.
  clock.Advance(TimeSpan::FromSeconds(1));
  panel->FetchRank();
  panel->HandleDestroy();
  Settle();
  EXPECT_EQ(received, 1);

  const auto guild = Panel("guild");
  guild->FetchRank();
  Settle();
  EXPECT_EQ(guild->Rank(), 0);
}

TEST_F(LiveEventsPanelsTest, TheListSortsRunningAndAnnouncedEventsAndDropsOneWhenItEnds) {
  // Published out of order on purpose: "ending" has one hour left and "late" 48, so the running
  // ones must come out as ending, late.
  Publish({Published("late", {{"endTime", InHours(48)}}), Published("soon", {{"startTime", InHours(5)}}),
           Published("ending", {{"endTime", InHours(1)}})});
  const Ref<LiveEventsListViewModel> list = container.Create<LiveEventsListViewModel>();
  int changes = 0;
  list->OnStateChanged.Add([&] { ++changes; });
  list->HandleOnEnable();
  EXPECT_THAT(Ids(list->ActiveEvents()), ElementsAre("ending", "late"));
  EXPECT_THAT(Ids(list->UpcomingEvents()), ElementsAre("soon"));
  EXPECT_EQ(changes, 1);

  // 1.01 hours are 3636 seconds, 36 past the end of "ending" and still well before "soon" starts.
  clock.Advance(TimeSpan::FromHours(1.01));
  Settle();
  EXPECT_THAT(Ids(list->ActiveEvents()), ElementsAre("late"));
  EXPECT_THAT(Ids(list->ExpiredEvents()), ElementsAre("ending"));

  // A disabled list no longer follows the manager: "soon" is gone from the published events but
  // stays listed until Refresh is called.
  list->HandleOnDisable();
  Publish({Published("late", {{"endTime", InHours(48)}})});
  EXPECT_THAT(Ids(list->UpcomingEvents()), ElementsAre("soon"));
  list->Refresh();
  EXPECT_THAT(list->UpcomingEvents(), IsEmpty());
}

}  // namespace
}  // namespace velmora
