/*
 * Checks the daily calendar from its rules up to its screen. The first tests run unlock conditions
 * and the choice of calendar against a fake clock, session count and list of complete calendars,
 * with no scene loaded. The others start a player in the kingdom scene and open the calendar
 * through its controller. Progress is kept by the game progress manager under the calendar's id,
 * so a test can advance it by tapping Collect or by writing a collected tile index directly, and
 * then compare tiles, gold and scroll position.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/di/container.h"
#include "core/time/manual_clock.h"
#include "engine/controls/scroll_view.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/player/player.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/daily_calendar_state.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/home/calendar/daily_calendar_ui_controller.h"
#include "screens/home/calendar/daily_calendar_unlock_conditions.h"
#include "screens/home/calendar/daily_calendar_utils.h"
#include "screens/home/calendar/daily_calendar_view_model.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A clock, a number of play sessions and the calendars already complete.
class FakeUtils : public IDailyCalendarUtils {
 public:
  explicit FakeUtils(DateTime now) : clock(now) {}
  // The tile queries and the unlock time give fixed answers, so a test changes the outcome only
  // through the clock, the sessions and the complete list.
  TileQueryResult QueryTile(const DailyCalendarData&, int32_t) override { return {}; }
  int32_t GetCollectibleRewardTileIndex(const DailyCalendarData*) override { return -1; }
  bool AreAllRewardsCollected(const DailyCalendarData& calendar) override {
    return std::ranges::find(complete, calendar.calendarID) != complete.end();
  }
  bool IsPlaySessionGreaterOrEqualTo(int32_t count) override { return sessions >= count; }
  const ITimeProvider& TimeProvider() const override { return clock; }
  bool NextUnlockTimeElapsed() override { return true; }

  ManualClock clock;
  int32_t sessions = 0;
  std::vector<std::string> complete;
};

// The ranges hold a month and day but no year. 31 March at 23:59 is still inside, so the last day
// counts to its end. A range from 1 December to 31 January crosses the new year: 15 December and
// 15 January are both in, 1 February is out.
TEST(DailyCalendarDateRangeTest, HoldsExactlyOnTheDaysOfTheRangeInAnyYear) {
  // Takes month before day, as the cases read, and swaps them for the constructor, which wants the
  // day first. Both are plain integers, so a mix-up would compile.
  const auto range = [](int monthStart, int dayStart, int monthEnd, int dayEnd) {
    return DailyCalendarDateRangeUnlockCondition(dayStart, monthStart, dayEnd, monthEnd);
  };
  const struct {
    DailyCalendarDateRangeUnlockCondition condition;
    DateTime now;
    bool unlocked;
  } cases[] = {
      {range(3, 1, 3, 31), DateTime(2027, 3, 10, 12), true},
      {range(3, 1, 3, 31), DateTime(2027, 3, 31, 23, 59), true},
      {range(3, 1, 3, 31), DateTime(2027, 4, 15), false},  // once taken as running into next year
      {range(3, 1, 3, 31), DateTime(2027, 12, 1), false},
      {range(3, 1, 3, 31), DateTime(2027, 2, 28), false},
      {range(12, 1, 1, 31), DateTime(2027, 12, 15), true},
      {range(12, 1, 1, 31), DateTime(2027, 1, 15), true},  // once locked all January
      {range(12, 1, 1, 31), DateTime(2027, 2, 1), false},
      {range(12, 1, 1, 31), DateTime(2027, 11, 30, 23), false},
  };
  for (const auto& [condition, now, unlocked] : cases) {
    FakeUtils utils(now);
    EXPECT_EQ(condition.IsUnlocked(utils), unlocked) << now.ToString();
  }
}

// The data's conditions become their classes; the first calendar on offer is taken until it is complete, then the one
// that waits for it. A dependency on a calendar the data does not have never holds.
TEST(DailyCalendarConfigTest, OffersTheFirstCalendarWhoseConditionHoldsUntilItIsComplete) {
  using Type = DailyCalendarConditionType;
  DailyCalendarConfigData data;
  // Appends a preset with a single condition. The order of these calls matters, since the first
  // match is the one offered.
  const auto preset = [&](std::string id, DailyCalendarUnlockConditionData condition) {
    data.presets.push_back({.calendar = {.calendarID = std::move(id)}, .conditions = {condition}});
  };
  preset("welcome", {.type = Type::AfterPlaySessions, .playSessionToUnlockAt = 2});
  preset("loyalty", {.type = Type::Dependency, .calendarDependency = "welcome"});
  preset("lost", {.type = Type::Dependency, .calendarDependency = "nowhere"});
  preset("winter", {.type = Type::DateRange, .dayStart = 1, .monthStart = 12, .dayEnd = 31, .monthEnd = 1});
  const std::vector<DailyCalendarPreset> built = DailyCalendarConfig::Build(data);
  ASSERT_EQ(built.size(), 4u);
  // Owns its presets because Presets() hands out a reference, which must outlive the call.
  struct Built : IDailyCalendarConfig {
    explicit Built(std::vector<DailyCalendarPreset> made) : presets(std::move(made)) {}
    const std::vector<DailyCalendarPreset>& Presets() override { return presets; }
    std::vector<DailyCalendarPreset> presets;
  } config(built);
  const auto offered = [&](FakeUtils& utils) {
    const DailyCalendarData* calendar = SelectDailyCalendarData(config, utils, false);
    return calendar ? calendar->calendarID : std::string("none");
  };

  // June lies outside the winter range, so that calendar stays locked until the clock is moved to
  // January.
  FakeUtils utils(DateTime(2027, 6, 1));
  utils.sessions = 1;
  EXPECT_EQ(offered(utils), "none");
  utils.sessions = 2;
  EXPECT_EQ(offered(utils), "welcome");
  utils.complete = {"welcome"};
  EXPECT_EQ(offered(utils), "loyalty");
  utils.complete = {"welcome", "loyalty"};
  EXPECT_EQ(offered(utils), "none") << "the lost calendar's dependency never holds";
  utils.clock.Set(DateTime(2028, 1, 10));
  EXPECT_EQ(offered(utils), "winter");
  // Forcing skips the conditions but not the completeness check: welcome and loyalty are complete,
  // so lost comes next, ahead of winter, whose condition does hold.
  EXPECT_EQ(SelectDailyCalendarData(config, utils, true)->calendarID, "lost") << "forced, any condition will do";
}

class DailyCalendarTest : public ScreenTest {
 protected:
  // By default the clock starts at the real date, so tests on this fixture must not depend on the
  // season. Derived fixtures pass a fixed date.
  explicit DailyCalendarTest(DateTime now = DateTime::Now()) : ScreenTest(now) {}
  void SetUp() override {
    StartNewPlayer();
    GetContainer().Resolve<IPlaySessionsCounter>().Increment();  // as the game's start does
    driver.Allow("dedovo-event-initSession");                    // the kingdom's arena event, which has no server yet
    (void)GetContainer().Resolve<ISceneNavigationService>().LoadScene({.sceneId = "KingdomScene"});
    driver.Wait("KingdomScene/kingdomCanvas");
  }
  // Looked up again at each call, from the scene active at that moment. SetUp therefore waits for
  // the kingdom before a test uses the controller or the utils.
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  IDailyCalendarUIController& Controller() const { return Scene().Resolve<IDailyCalendarUIController>(); }
  IDailyCalendarUtils& Utils() const { return Scene().Resolve<IDailyCalendarUtils>(); }
  // Relies on the data listing the welcome calendar first, while Collected() asks for it by id.
  // Reordering the presets would make the two disagree.
  const DailyCalendarData& Welcome() const {
    return GetContainer().Resolve<DailyCalendarConfigData>().presets[0].calendar;
  }
  // The index counts from zero, so 0 means that day 1 has been collected.
  int32_t Collected() const {
    return GetContainer().Resolve<IGameProgressManager>().GetOrCreateDailyCalendarState("welcome")->lastCollectedIndex;
  }
  void OpenAndCollect() {
    (void)Controller().Show(false);
    driver.Wait("\"Day 1\"");
    driver.Run(1);
    driver.Tap("\"Collect\"");
    driver.Run(1);
  }
};

TEST_F(DailyCalendarTest, PaysOneTileADayAndOnlyTheNextOne) {
  ASSERT_TRUE(Controller().HasAnItemToCollect());
  EXPECT_EQ(Utils().QueryTile(Welcome(), 0).state, TileState::Current);
  EXPECT_EQ(Utils().QueryTile(Welcome(), 0).day, 1);
  EXPECT_EQ(Utils().QueryTile(Welcome(), 1).state, TileState::Locked);

  const int64_t gold = Me().Gold();
  OpenAndCollect();
  driver.Wait("\"Tap to collect\"");  // the presentation grants the day's reward
  driver.Tap("\"Tap to collect\"");
  driver.Run(2);
  EXPECT_EQ(Collected(), 0);
  EXPECT_EQ(Me().Gold(), gold + 1500);
  EXPECT_FALSE(Controller().IsShowing());
  EXPECT_FALSE(Controller().HasAnItemToCollect());
  EXPECT_EQ(Utils().QueryTile(Welcome(), 0).state, TileState::Collected);
  EXPECT_EQ(Utils().QueryTile(Welcome(), 1).state, TileState::Locked);

  // The same day nothing opens; after midnight the next tile is due, and a missed day skips nothing.
  (void)Controller().Show(false);
  driver.Run(1);
  EXPECT_FALSE(Controller().IsShowing());
  // Three days pass, yet only tile 1 becomes current and tile 2 stays locked: days away do not add
  // up to several rewards.
  driver.Skip(TimeSpan::FromDays(3));
  EXPECT_EQ(Utils().QueryTile(Welcome(), 1).state, TileState::Current);
  EXPECT_EQ(Utils().QueryTile(Welcome(), 2).state, TileState::Locked);

  // The collected tile wears its tick, and the amount it paid stays readable beside it.
  (void)Controller().Show(false);
  driver.Wait("collected");
  driver.Run(1);
  const std::vector<engine::Sighting> ticks = engine::ScreenReader(driver.GetEngine()).Find("collected");
  // Guards the access to the first tick below, and shows that just one tile is marked.
  ASSERT_EQ(ticks.size(), 1u);
  // The tick is a child of its tile, so the amount and the icon to compare it with are found
  // through its parent.
  const engine::SceneObject& tile = *ticks[0].object->Parent();
  EXPECT_EQ(tile.Find("amountText")->Get<engine::Text>()->GetText(), "x1500");
  EXPECT_FALSE(ticks[0].rect.Overlaps(tile.Find("amountText")->ScreenRect())) << "the tick hid the amount";
  EXPECT_TRUE(ticks[0].rect.Overlaps(tile.Find("icon")->ScreenRect())) << "the tick is on the gift";
  TakePicture(driver, "calendar_collected");
}

// A lesson has the screen to itself: the calendar opens once it is over.
TEST_F(DailyCalendarTest, WaitsForTheLessonThatPlaysToEnd) {
  auto& lessons = GetContainer().Resolve<ITutorialService>();
  // Set before Show, which is not called again after the flag is cleared. The calendar appearing
  // then proves that the request was kept, not dropped.
  lessons.SetIsWaitingForNextTutorial(true);
  (void)Controller().Show(false);
  driver.Run(2);
  EXPECT_FALSE(driver.Sees("\"Day 1\""));
  lessons.SetIsWaitingForNextTutorial(false);
  driver.Wait("\"Day 1\"");
  EXPECT_TRUE(Controller().IsShowing());
}

TEST_F(DailyCalendarTest, ScrollsToTheRowOfTheNextTile) {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  (void)Controller().Show(true);
  driver.Wait("\"Day 1\"");
  auto& viewModel =
      driver.GetEngine().Scenes().Find("DailyCalendarScene")->GetContainer().Resolve<DailyCalendarViewModel>();
  EXPECT_EQ(viewModel.GetNumberOfRows(3), 3);
  EXPECT_GE(viewModel.GetScrollToRowPercent(3), 1.0f);  // nothing collected: the top
  progress.CollectDailyCalendarTile("welcome", 1, 0);
  // With tile 1 collected the next is tile 2, the last of the first row of three, so the list
  // stays at the top.
  EXPECT_FLOAT_EQ(viewModel.GetScrollToRowPercent(3), 1.0f);
  progress.CollectDailyCalendarTile("welcome", 2, 0);  // a whole row collected: the next one
  // The next tile is 3, in the second of three rows: 1 - 2/3 + 0.05, about 0.383. Collecting up to
  // tile 4 makes tile 5 next, in the same row, so the value holds.
  EXPECT_FLOAT_EQ(viewModel.GetScrollToRowPercent(3), 1.0f - 2.0f / 3.0f + 0.05f);
  progress.CollectDailyCalendarTile("welcome", 4, 0);
  EXPECT_FLOAT_EQ(viewModel.GetScrollToRowPercent(3), 1.0f - 2.0f / 3.0f + 0.05f);
}

// A calendar longer than its window opens at the row of its next tile: the loyalty calendar's eleventh row of
// twenty, once ten rows are collected.
TEST_F(DailyCalendarTest, OpensAtTheRowOfTheNextTile) {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  // Tile 8 is the last of welcome's three rows of three. Left incomplete, that calendar would come
  // before loyalty and be opened instead.
  progress.CollectDailyCalendarTile("welcome", 8, 0);
  // Tiles 0 to 29 fill ten rows of three, so tile 30 opens the eleventh. Its label is day 40:
  // welcome's 9 days plus 31.
  progress.CollectDailyCalendarTile("loyalty", 29, 0);
  (void)Controller().Show(true);
  driver.Wait("\"Day 40\"");
  driver.Run(0.5);
  TakePicture(driver, "calendar_eleventh_row");
  const auto list = driver.GetEngine().Scenes().Find("DailyCalendarScene")->Root().GetInChildren<engine::ScrollView>();
  ASSERT_TRUE(list);
  // Works out as 1 - 0.55 + 0.05 = 0.5, halfway down the list. Day 10, the first loyalty tile, is
  // then out of view.
  EXPECT_NEAR(list->NormalizedPosition().y, 1.0f - 11.0f / 20.0f + 0.05f, 0.001f);
  EXPECT_FALSE(driver.Sees("\"Day 10\""));
}

class DailyCalendarInWinterTest : public DailyCalendarTest {
 protected:
  // The date goes in through the constructor so that the clock is already in January when SetUp
  // loads the scene.
  DailyCalendarInWinterTest() : DailyCalendarTest(DateTime(2027, 1, 20, 10)) {}
};

class DailyCalendarInSummerTest : public DailyCalendarTest {
 protected:
  DailyCalendarInSummerTest() : DailyCalendarTest(DateTime(2027, 7, 20, 10)) {}
};

TEST_F(DailyCalendarInWinterTest, SnowLiesOnTheTilesInWinter) {
  (void)Controller().Show(false);
  driver.Wait("\"Day 1\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("snow"));
  TakePicture(driver, "calendar_winter");
}

// Takes the same steps as the winter test, so the date alone accounts for the missing snow.
TEST_F(DailyCalendarInSummerTest, NoSnowInSummer) {
  (void)Controller().Show(false);
  driver.Wait("\"Day 1\"");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("snow"));
}

}  // namespace
}  // namespace velmora
