/*
 * Plays notification banners in the running game and checks how they queue, merge and lie on the
 * screen. Each test starts a new player, hands finished quests or event points to the strip of the
 * active scene, and then counts the queue or runs frames until a quoted text is seen or gone. What
 * is handed over before a frame runs is still waiting and can merge; what comes while a banner
 * shows waits behind it.
 */
#include <gmock/gmock.h>

#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/notifications/game_notifications.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class GameNotificationsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    // Strip dereferences what it finds in the active scene, so the home screen has to be up before
    // a test uses it.
    driver.Wait("HomeScene/homeCanvas");
  }

  GameNotifications& Strip() const {
    return *driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<GameNotifications>();
  }

  // Builds a quest from type, id and name alone, with fresh progress, so no saved quest is needed.
  static SideQuest Quest(SideQuestType type, int32_t id, std::string name) {
    auto data = MakeRef<SideQuestData>();
    data->type = type;
    data->questID = id;
    data->name = std::move(name);
    return SideQuest(data, MakeRef<SideQuestProgress>(), nullptr);
  }
};

TEST_F(GameNotificationsTest, FinishedQuestsShowOneBannerAtATimeAndMergeWhileTheyWait) {
  auto first = Quest(SideQuestType::DailyTemplate, 7, "Win 3 battles");
  auto second = Quest(SideQuestType::DailyTemplate, 8, "Spend 500 gold");
  auto weeklyLogin = Quest(SideQuestType::WeeklyTemplate, 49, "Log in 5 days");
  auto lifetime = Quest(SideQuestType::Lifetime, 9, "Win 1000 battles");
  auto monthly = Quest(SideQuestType::MonthlyTemplate, 10, "Open 30 chests");
  Strip().OnSideQuestCompleteHandler(first);
  Strip().OnSideQuestCompleteHandler(second);  // merged into the waiting one
  Strip().OnSideQuestCompleteHandler(weeklyLogin);
  Strip().OnSideQuestCompleteHandler(lifetime);
  // Four quests were handed over without a frame between them, yet only one entry waits.
  EXPECT_EQ(Strip().QueuedCount(), 1u);

  driver.Wait("\"Win 3 battles\"");
  driver.Run(0.5);
  TakePicture(driver, "game_notification");
  // The first banner is already on the screen, so this one cannot merge into it and has to wait
  // its turn.
  Strip().OnSideQuestCompleteHandler(monthly);
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Open 30 chests\"")) << "it waits for the banner before it";
  Strip().SkipClicked();
  driver.Wait("\"Open 30 chests\"");
  // Nobody skips this banner; it goes by itself.
  driver.Gone("\"Open 30 chests\"", 5);
  EXPECT_FALSE(driver.Sees("\"Spend 500 gold\""));
}

// The banner comes over whatever popup is open, at the screen's top edge: it once lay over the title of a popup of
// middle height, and a tall one's title stands at the top.
TEST_F(GameNotificationsTest, ABannerOverAPopupLeavesItsTitleClear) {
  struct Case {
    void (MapScreensManager::*show)();
    const char* title;
  };
  // Counts up so that each case finishes a quest with an id of its own.
  int32_t questId = 7;
  for (const Case& each : {Case{&MapScreensManager::ShowEnergyPopupWorld, "Get More Energy"},
                           Case{&MapScreensManager::ShowTreasury, "Treasury"}}) {
    SCOPED_TRACE(each.title);
    const std::string title = Format("\"{0}\"", each.title);
    // Closes the popup of the case before.
    MapScreensManager::Instance()->HidePopups();
    (*MapScreensManager::Instance().*each.show)();
    driver.Wait(title);
    driver.Run(0.5);
    auto done = Quest(SideQuestType::DailyTemplate, questId++, "Full Coffers");
    Strip().OnSideQuestCompleteHandler(done);
    driver.Wait("\"Full Coffers\"");
    driver.Run(0.5);  // in place
    const engine::ScreenReader screen(driver.GetEngine());
    std::optional<engine::Rect> banner;
    // Other objects may match the name "banner" too; only the one that carries a GameNotification
    // gives the rectangle.
    for (const engine::Sighting& seen : screen.Find("banner"))
      if (seen.object->Get<GameNotification>()) banner = seen.rect;
    const std::vector<engine::Sighting> titles = screen.Find(title);
    ASSERT_TRUE(banner);
    ASSERT_FALSE(titles.empty());
    const float middle = titles[0].rect.Center().y;
    // Only heights are compared: with a banner from y 10 to 90, a title centred at 50 fails and
    // one at 120 passes, wherever they stand sideways.
    EXPECT_FALSE(banner->min.y <= middle && middle <= banner->max.y) << "the banner lies over the popup's title";
    TakePicture(driver, "game_notification_over_popup");
    // The banner must be gone before the next case, or its rectangle could be measured in place of
    // the new one.
    Strip().SkipClicked();
    driver.Run(0.5);
  }
}

TEST_F(GameNotificationsTest, PointsOfOneEventAddUpOnlyWhenTheyAggregate) {
  using Type = GameNotificationType;
  // The first flag entry aggregates, so the 30 that follows joins it and one banner reads +150.
  // The first star entry does not, so it still reads +5 and not +12, and the second star adds no
  // entry: two wait in all.
  Strip().AddNotification(MakeRef<GameNotificationData>(Type::LiveEvent, "ui/glyphs/flag", "+{0}", 120, "", true));
  Strip().AddNotification(MakeRef<GameNotificationData>(Type::LiveEvent, "ui/glyphs/flag", "+{0}", 30, "", false));
  Strip().AddNotification(MakeRef<GameNotificationData>(Type::LiveEvent, "icons/symbols/star", "+{0}", 5, "", false));
  Strip().AddNotification(MakeRef<GameNotificationData>(Type::LiveEvent, "icons/symbols/star", "+{0}", 7, "", false));
  EXPECT_EQ(Strip().QueuedCount(), 2u);
  driver.Wait("\"+150\"");
  Strip().SkipClicked();
  driver.Wait("\"+5\"");
}

}  // namespace
}  // namespace velmora
