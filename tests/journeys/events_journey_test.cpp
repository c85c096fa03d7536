#include <gmock/gmock.h>

#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "engine/driver/screen_reader.h"
#include "game/arena/arena_message.h"
#include "game/events/live/live_event_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/social/inbox/player_messages_manager.h"
#include "journeys/late_game_driver.h"
#include "journeys/stage_journey.h"
#include "screens/inbox/inbox_popup.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The late player on the Thursday of the week's events, a quarter of an hour before noon: the Summoning Festival is
// about to end and the Monster Hunt, announced, about to start.
engine::DriverOptions ThursdayBeforeNoon() {
  engine::DriverOptions options = LateGameDriverOptions();
  // The save is written on a Monday evening; the festival ends on Thursday at noon.
  options.now = options.now + TimeSpan::FromHours(62.75);
  return options;
}

// The same player on the Friday before midnight, when the Valor trial, open at the weekend, is about to open.
engine::DriverOptions FridayBeforeMidnight() {
  engine::DriverOptions options = LateGameDriverOptions();
  options.now = options.now + TimeSpan::FromHours(98) + TimeSpan::FromMinutes(50);
  return options;
}

class EventsJourney : public StageJourney {
 protected:
  explicit EventsJourney(engine::DriverOptions options = ThursdayBeforeNoon()) : StageJourney(std::move(options)) {}

  Player& Me() { return *driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(); }

  // The late player may have the reward of an earlier festival still to claim, under the same title: the tap is on
  // this message's own cell. False when the cell shows no button.
  bool ClaimInTheInbox(const ArenaMessage& message) {
    for (const engine::Sighting& claim : engine::ScreenReader(driver.GetEngine()).Find("InboxCell/view")) {
      const Weak<InboxCell> cell = claim.object ? claim.object->GetInParents<InboxCell>() : nullptr;
      if (cell && cell->Message().Get() == &message) {
        // A sighting is where the input is pressed; a tap's point counts from the top.
        const Vector2 centre = claim.rect.Center();
        driver.TapAt({centre.x, driver.GetEngine().GetViewport().Size().y - centre.y});
        driver.Run(1);
        return true;
      }
    }
    return false;
  }

  // The server numbers an event's rounds from its first week: the round of `event` that runs or is announced at the
  // game's clock, as the game lists it.
  std::string RoundOf(const std::string& event) {
    const auto& clock = driver.GetContainer().Resolve<ITimeProvider>();
    for (const Ref<LiveEventData>& listed : Me().Data().liveEventsData) {
      if (listed->id.starts_with(event + "-") && !listed->IsOver(clock)) return listed->id;
    }
    ADD_FAILURE() << "the game lists no round of " << event;
    return event;
  }

  Ref<ArenaMessage> FestivalMessage(const std::string& festival) {
    for (const Ref<ArenaMessage>& message : Me().MessagesManager().GetInboxMessages()) {
      if (message->cycle == festival) return message;
    }
    return nullptr;
  }
};

TEST_F(EventsJourney, AnEventEndsAndPaysItsPlaceOnceWhileTheNextOneOpens) {
  Script(BACK_IN_THE_KINGDOM);
  // The day's free summon earns the festival's points.
  Script(FREE_HERO_SUMMON);
  // The summoned hero's upgrade offer comes up as the tavern closes, and is turned down.
  Script(R"(run 3
back
run 1
when heroUpgradeOffers/window/closeButton tap heroUpgradeOffers/window/closeButton
gone heroUpgradeOffers/window/closeButton
run 1
tap liveEventsBubble
wait "Live Events"
wait "YOUR RANK: #1"
wait "COMING SOON"
)");
  const std::string festival = RoundOf("summoning");
  const std::string hunt = RoundOf("monster-hunt");
  Script("wait " + hunt + "\nrun 1\n");
  TakePicture(driver, "live_events_before_noon");
  // The hunt is only announced: its popup counts down to its start over a locked cover.
  Script("tap " + hunt + R"(
wait "The event has not started yet."
wait "Starts in: "
run 1
)");
  TakePicture(driver, "live_event_announced");
  Script(Format(R"(tap eventPopup/window/closeButton
gone "The event has not started yet."
tap {0}
wait "Ends in: "
tap onlineTab
wait "#1"
run 1
)",
                festival));
  TakePicture(driver, "live_event_board");
  Script(R"(tap infoTab
wait "Valor heroes and orbs earn x1.5 more event points!"
run 1
)");
  TakePicture(driver, "live_event_info");
  ASSERT_FALSE(FestivalMessage(festival)) << "nothing is paid while the festival runs";

  // Noon passes: the festival leaves the list, the hunt runs, and the festival's first place is paid.
  Script(Format(R"(tap eventPopup/window/closeButton
run 1
skip 15m
run 3
gone {0}
wait {1}
gone "COMING SOON"
)",
                festival, hunt));
  Script("tap " + hunt + R"(
wait "Ends in: "
gone "The event has not started yet."
tap eventPopup/window/closeButton
run 1
tap LiveEventsScreen/window/closeButton
run 2
)");
  for (int second = 0; second < 10 && !FestivalMessage(festival); ++second) driver.Run(1);
  const Ref<ArenaMessage> paid = FestivalMessage(festival);
  ASSERT_TRUE(paid) << driver.Look();
  EXPECT_EQ(paid->score.rank, 1);
  ASSERT_EQ(paid->rewards.size(), 1u);
  EXPECT_EQ(paid->rewards[0]->rewardType, RewardType::diamond);
  EXPECT_EQ(paid->rewards[0]->amount, 300);

  // Claimed in the inbox, it pays once.
  const int64_t diamonds = Me().Diamonds();
  MapScreensManager::Instance()->ShowInbox();
  Script("wait \"Inbox\"\nrun 1\n");
  TakePicture(driver, "inbox_event_reward");
  EXPECT_FALSE(Me().MessagesManager().DidClaimMessage(*paid));
  Script("wait \"Summoning Festival Ended\"\n");
  ASSERT_TRUE(ClaimInTheInbox(*paid)) << driver.Look();
  CollectPresentation(driver);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*paid));
  EXPECT_EQ(Me().Diamonds(), diamonds + 300);
  // Seen again it is collected, and pays nothing more.
  ClaimInTheInbox(*paid);
  CollectPresentation(driver);
  EXPECT_EQ(Me().Diamonds(), diamonds + 300);
}

class WeekendTrialJourney : public EventsJourney {
 protected:
  WeekendTrialJourney() : EventsJourney(FridayBeforeMidnight()) {}
};

// The trial opens at midnight while its list is open, and closes again when the week turns.
TEST_F(WeekendTrialJourney, TheValorTrialOpensAtTheWeekendAndClosesWhenTheWeekTurns) {
  Script(BACK_IN_THE_KINGDOM);
  Script(TRIALS_OPENED);
  Script(R"(wait valor/Row/Column/Row/timerContainer/timerLeft
run 1
)");
  const auto label = [&](const char* part) {
    return driver.Look().find(std::string("\"") + part +
                              "\" RavezezoScene/ravezezoScreen/window/ScrollView/trials/valor") != std::string::npos;
  };
  EXPECT_TRUE(label("OPENS")) << driver.Look();
  EXPECT_TRUE(label("TOMORROW"));
  TakePicture(driver, "trial_opens_tomorrow");

  Script("skip 15m\nrun 2\n");
  EXPECT_TRUE(label("ENDS IN")) << driver.Look();
  EXPECT_TRUE(label("1D 23H"));
  TakePicture(driver, "trial_open");
  Script(R"(tap valor/Row/Column/Row/enterButton
wait "Valor Trials"
wait level_1
tap ravezezoLevelListView/window/closeButton
gone "Valor Trials"
wait "King's Trials"
run 1
)");

  // Monday begins the week: the trial is closed until Saturday.
  Script("skip 48h\nrun 2\n");
  EXPECT_TRUE(label("OPENS")) << driver.Look();
  EXPECT_TRUE(label("THIS SATURDAY"));
  Script("tap valor/Row/Column/Row/enterButton\nrun 1\n");
  EXPECT_FALSE(driver.Sees("\"Valor Trials\""));
}

}  // namespace
}  // namespace velmora
