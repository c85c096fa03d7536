/*
 * Drives whole scenes through the test driver to check which popup a scene puts up by itself, in
 * what order, and what keeps a popup from coming twice. PopupCoordinatorTest starts a player and
 * loads scenes, and the fixtures derived from it add the question about notifications and
 * published live events. Fakes are bound into the container before the scene that should meet them
 * is loaded, since a scene takes its turns as it opens. Two records matter throughout:
 * AnnouncementSessionState, which the tests empty to act out a new run of the game, and the
 * player's saved list of viewed announcements, which outlasts it.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/runtime/runtime.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"
#include "game/save/player_data.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_scene_navigation_service.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "screens/home/calendar/daily_calendar_ui_controller.h"
#include "screens/season_overview/view/season_overview_screen.h"
#include "screens/ui/announcements/popup_announcement_coordinator.h"
#include "screens/ui/announcements/popup_coordinator.h"
#include "screens/ui/announcements/season_announcement_view.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A season running now, whoever asks.
class RunningSeason : public ISeasonManager {
 public:
  explicit RunningSeason(Ref<Season> season) : season(std::move(season)) {}
  Ref<Season> CurrentSeason() const override { return season; }
  bool IsHeroSeasonBoosted(int32_t) const override { return false; }
  Ref<PlayerConsumableItem> SeasonalBrewItem() const override { return {}; }
  Task<bool> Refresh() override { co_return true; }
  bool IsRefreshing() const override { return false; }
  SeasonalChallengesData& GetSeasonalChallengesData() const override { return challenges; }
  void HandleChallengeProgressRewardCollected(int32_t) override {}

 private:
  Ref<Season> season;
  // The getter is const but hands out a non-const reference, so the member has to be mutable for
  // callers to change it.
  mutable SeasonalChallengesData challenges;
};

class PopupCoordinatorTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  // A new player, in a game that runs a season or not.
  void Begin(bool withSeason) {
    // The fake season is bound before the player starts, so whatever resolves ISeasonManager
    // during the start already gets this one.
    if (withSeason) RunSeason();
    StartNewPlayer();
    GetContainer().Resolve<IPlaySessionsCounter>().Increment();  // as the game's start does
    driver.Allow("dedovo-event-initSession");                    // the kingdom's arena event, which has no server yet
  }

  // The end is counted in milliseconds from now: 10 days are 10 * 24 * 3600 * 1000 = 864,000,000.
  // The parameter is 64 bits wide because 25 days, 2,160,000,000, would no longer fit in 32.
  void RunSeason(int64_t endsInDays = 10) {
    auto config = MakeRef<SeasonConfig>();
    config->id = "harvest-1";
    config->title = "Season of the Harvest";
    config->seasonDescription = "The fields are ripe and the heroes of the harvest fight at their best.";
    config->endDate = ToTimestamp(DateTime::Now()) + endsInDays * 24 * 3600 * 1000;
    config->background = BattleScenery::Village;
    // The announcement test reads the first hero's name from the popup, so this list must not be
    // empty.
    config->boostedHeroes = {278, 279, 280, 281};
    GetContainer().BindInstance<ISeasonManager>(MakeRef<RunningSeason>(MakeRef<Season>(config)));
  }

  void Load(const std::string& scene) {
    (void)GetContainer().Resolve<ISceneNavigationService>().LoadScene({.sceneId = scene});
    // Waits for the canvas of the scene just asked for. Any name other than KingdomScene waits for
    // the home canvas, so a test that loads a third scene needs another branch here.
    driver.Wait(scene == "KingdomScene" ? "KingdomScene/kingdomCanvas" : "HomeScene/homeCanvas");
  }

  // The first tap may only end the count.
  void AcceptPresentation() {
    // Stops as soon as the label is gone, and after four taps at the latest, so a presentation
    // that will not close fails the checks that follow instead of looping forever. The half
    // seconds on both sides of the tap let the count and the closing play.
    for (int tap = 0; tap < 4 && IsShown("Tap to collect"); ++tap) {
      driver.Run(0.5);
      driver.Tap("\"Tap to collect\"");
      driver.Run(0.5);
    }
  }

  // Resolves from the scene that is active at the moment of the call, whereas GetContainer() does
  // not depend on the scene. Take a scene's services after the load that brings the scene in.
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  // The added quotes make the driver look for a text on screen; a query without them, such as
  // closeButton, names an object.
  bool IsShown(const std::string& text) const { return driver.Sees("\"" + text + "\""); }
};

TEST_F(PopupCoordinatorTest, TheKingdomOffersTheDailyCalendarByItselfOnceNothingElseIsOpen) {
  Begin(false);
  Load("KingdomScene");
  driver.Wait("\"Day 1\"");
  driver.Run(1);
  TakePicture(driver, "kingdom_calendar");
  auto& calendar = Scene().Resolve<IDailyCalendarUIController>();
  EXPECT_TRUE(calendar.IsShowing());

  // Collecting puts up the reward presentation, which has to be accepted before the calendar can
  // be expected to be gone.
  driver.Tap("\"Collect\"");
  driver.Run(1);
  driver.Wait("\"Tap to collect\"");
  AcceptPresentation();
  driver.Run(1);
  // Collected for today: the next turn offers nothing.
  EXPECT_FALSE(calendar.IsShowing());
  EXPECT_FALSE(IsShown("Day 1"));
}

TEST_F(PopupCoordinatorTest, TheSeasonIsAnnouncedOnceARunAndTheCalendarIsOfferedAfterIt) {
  Begin(true);
  driver.Wait("\"Season of the Harvest\"");
  driver.Run(1);
  TakePicture(driver, "season_announcement");
  // The season's own scenery stands behind its heroes.
  // The scene that the game has moved to, not the overview's, which the announcement loads ahead of its start button.
  const std::string home = GetContainer().Resolve<ISceneNavigationService>().GetMainSceneName();
  const auto announcement = driver.GetEngine().Scenes().Find(home)->Root().Find("seasonAnnouncement");
  ASSERT_TRUE(announcement);
  const auto backdrop = announcement->GetInChildren<BackgroundsManager>();
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->CurrentBackground(), static_cast<int32_t>(BattleScenery::Village));
  // Each boosted hero's name stands in the season's colour, in the game's colour tag of six digits.
  const auto names = announcement->GetAllInChildren<NamedHero>();
  // Asserted, not just expected, because calling front() on an empty list is undefined.
  ASSERT_FALSE(names.empty());
  ASSERT_TRUE(names.front()->IsActive());
  // The pattern has to match the whole text: <color=#FFAA00>Wren</color> passes, while lower-case
  // digits, eight digits or a name outside the tag fail.
  EXPECT_THAT(names.front()->Object().Find("nameText")->Get<Text>()->GetText(),
              testing::MatchesRegex("<color=#[0-9A-F]{6}>[^<]+</color>"));
  // Held by reference, so the count taken at the end of the test is the player's list as it stands
  // then, not a copy from before the kingdom was loaded.
  const auto& viewed = Me().Data().viewedPopupAnnouncementData;
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0]->id, "harvest-1");
  EXPECT_EQ(viewed[0]->type, PopupAnnouncementType::Season);
  // The overview stands loaded behind it, unseen until its start button asks for it.
  auto& navigation = GetContainer().Resolve<ISceneNavigationService>();
  EXPECT_TRUE(navigation.IsSceneLoaded(SeasonOverviewController::SCENE_NAME));
  // Loading the overview must leave the main scene as it was. If the overview became the main one,
  // the lookup of the announcement under the home scene's root would miss it too.
  EXPECT_EQ(navigation.GetMainSceneName(), home);
  EXPECT_FALSE(driver.Sees(SeasonOverviewController::SCENE_NAME));
  driver.Tap("closeButton");
  driver.Gone("\"Season of the Harvest\"");

  // The kingdom in the same run: no second announcement, and the calendar comes by itself.
  Load("KingdomScene");
  // Waiting for the calendar first proves that the kingdom has taken its turn, so the missing
  // season announcement below is a decision and not merely a delay.
  driver.Wait("\"Day 1\"");
  EXPECT_FALSE(IsShown("Season of the Harvest"));
  EXPECT_EQ(viewed.size(), 1u);
}

TEST_F(PopupCoordinatorTest, RewardsLeftUncollectedComeFirstAndTheAnnouncementAfterThem) {
  Begin(true);
  driver.Wait("\"Season of the Harvest\"");
  driver.Tap("closeButton");
  driver.Gone("\"Season of the Harvest\"");
  // As if in the next run of the game, a month later: rewards that this one never accepted.
  Runtime::State<AnnouncementSessionState>() = {};
  // Both records have to be emptied. The viewed list alone is enough to hold an announcement back
  // after the run's state is reset, as the live event test further down shows.
  Me().Data().viewedPopupAnnouncementData.clear();
  Me().Data().uncollectedRewards = {MakeRef<PlayerReward>(RewardType::gold, 250)};
  // Read before the reload, so the difference at the end is exactly the 250 of the reward. The
  // home scene is already open, hence the SingleReload mode, which makes it open anew and take its
  // turn again.
  const int64_t gold = Me().Gold();
  (void)GetContainer().Resolve<ISceneNavigationService>().LoadScene(
      {.sceneId = "HomeScene", .loadMode = LoadMode::SingleReload});
  driver.Wait("\"Tap to collect\"");
  EXPECT_FALSE(IsShown("Season of the Harvest")) << "one popup at a time";
  // The announcement is waited for only after the rewards are accepted: it is their closing that
  // makes room for the next popup.
  AcceptPresentation();
  driver.Wait("\"Season of the Harvest\"");
  EXPECT_EQ(Me().Gold(), gold + 250);
  EXPECT_FALSE(Me().HasUncollectedRewards());
}

TEST_F(PopupCoordinatorTest, NoTurnWhileAScreenIsOpenAndASecondRequestStartsNoSecondWait) {
  Begin(true);
  driver.Wait("\"Season of the Harvest\"");
  driver.Tap("closeButton");
  driver.Gone("\"Season of the Harvest\"");
  auto& coordinator = Scene().Resolve<PopupCoordinator>();
  auto& announcements = Scene().Resolve<PopupAnnouncementCoordinator>();
  // Makes the season due again. Without this there would be nothing to announce, and the checks
  // below would pass whether or not an open screen held the popup back.
  Runtime::State<AnnouncementSessionState>() = {};
  Me().Data().viewedPopupAnnouncementData.clear();
  driver.Tap("\"Quests\"");  // a screen of the scene's own
  driver.Run(1);
  // Asked with both values of the argument, since neither may start a wait while a screen is on
  // the stack.
  coordinator.ShowNextPopupIfPossible(false);
  coordinator.ShowNextPopupIfPossible(true);
  EXPECT_FALSE(coordinator.IsWaiting()) << "a screen is open";
  EXPECT_FALSE(IsShown("Season of the Harvest"));

  driver.Back();
  // Checked with no time run after going back, so the wait has to start from the closing itself
  // and not from a later poll.
  EXPECT_TRUE(coordinator.IsWaiting()) << "the stack's emptying starts the wait";
  // A request made during the wait must neither queue the announcement early nor spoil the wait in
  // progress; the season still arrives below.
  coordinator.ShowNextPopupIfPossible(true);
  EXPECT_EQ(announcements.QueuedCount(), 0u) << "nothing is queued before the wait ends";
  driver.Wait("\"Season of the Harvest\"");
}

// The answers to the question whether the game may send word while it is closed, as the product's analytics has them.
std::vector<bool> PushAnswers() {
  // A log that cannot be read counts as empty, which gives an empty list of answers instead of an
  // error.
  const std::string log = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
  std::vector<bool> answers;
  // Takes one answer per line of the log, in the order written. The search resumes one character
  // further on, so the same match is not found twice.
  for (size_t at = log.find("\"AskPushDialog\""); at != std::string::npos; at = log.find("\"AskPushDialog\"", at + 1)) {
    // Looks for "True" from the event's name to the end of its line, so a value on the next line
    // cannot count for this one. If the last line has no line break, find gives npos and substr
    // simply stops at the end of the log. A line without "True" is a no.
    answers.push_back(log.substr(at, log.find('\n', at) - at).find("\"True\"") != std::string::npos);
  }
  return answers;
}

// Runs each of its tests at two sizes, 750 by 1334 and 720 by 1600, passed on through the
// constructor that PopupCoordinatorTest takes over from ScreenTest.
class PushPermissionsTest : public PopupCoordinatorTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  PushPermissionsTest() : PopupCoordinatorTest(DateTime::Now(), GetParam().first, GetParam().second) {}

  // A player whom the device has not asked yet (the game's start asks at once on this platform), in a scene where
  // nothing else is open.
  void AskANewPlayer(const std::string& scene) {
    Begin(false);
    // Put back after Begin, because the start has already asked by then and would overwrite values
    // set earlier. The reload that follows lets the scene take its turn with the question open
    // again.
    Preferences::SetInt("NotificationsStatus", 0);
    Preferences::SetInt("NotificationsPeriodically", 0);
    (void)GetContainer().Resolve<ISceneNavigationService>().LoadScene(
        {.sceneId = scene, .loadMode = LoadMode::SingleReload});
    driver.Wait("\"Stay Informed\"");
    driver.Run(1);
  }
  IDeviceNotificationsHelper& Notifications() const { return GetContainer().Resolve<IDeviceNotificationsHelper>(); }
};

// A player never asked is asked once, and "Later" is kept: the question is not put again.
TEST_P(PushPermissionsTest, LaterIsKeptAndTheQuestionIsNotPutAgain) {
  AskANewPlayer("HomeScene");
  TakePicture(driver, "push_permissions_" + std::to_string(GetParam().first));
  EXPECT_TRUE(Notifications().ShouldRequestNotificationsPeriodically());
  driver.Tap("\"Later\"");
  driver.Gone("\"Stay Informed\"");
  // "Later" does not count as having asked the user, so this flag cannot be what keeps the
  // question from returning in the kingdom below.
  EXPECT_FALSE(Notifications().DidAskUserForNotification());
  // ElementsAre also checks the number: exactly one answer is logged, and it is a no.
  EXPECT_THAT(PushAnswers(), testing::ElementsAre(false));
  Load("KingdomScene");
  // Nothing is expected to appear, so there is nothing to wait for. Two seconds are run to give a
  // second question the time to show up.
  driver.Run(2);
  EXPECT_FALSE(IsShown("Stay Informed"));
}

TEST_P(PushPermissionsTest, YesAllowsWordAtOnce) {
  AskANewPlayer("KingdomScene");
  driver.Tap("\"Yes!\"");
  driver.Gone("\"Stay Informed\"");
  EXPECT_TRUE(Notifications().AreNotificationsAllowed());
  EXPECT_THAT(PushAnswers(), testing::ElementsAre(true));
}

// The first number of the pair becomes the end of the test's name, such as 750, and also part of
// the picture's name. It must differ between pairs, since test names have to be unique.
INSTANTIATE_TEST_SUITE_P(Windows, PushPermissionsTest, testing::Values(std::pair(750, 1334), std::pair(720, 1600)),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
}  // namespace velmora

#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/guilds/records/guild_item_data.h"
#include "screens/ui/announcements/event_announcement_view_model.h"

namespace velmora {
namespace {

using EventAnnouncementTest = PopupCoordinatorTest;

// Builds view models directly, without showing a popup, to check what they derive from an event
// and from the player.
TEST_F(EventAnnouncementTest, TheRewardsShownFollowTheKindOfEventAndItsFirstTier) {
  Begin(false);
  const auto event = [](SideQuestType type, std::vector<RewardTier> tiers) {
    auto data = MakeRef<LiveEventData>();
    data->id = "spring-hunt";
    data->shortTitle = "Spring Hunt";
    data->longDescription = "Win battles in the woods";
    data->type = type;
    data->rewardTiers = std::move(tiers);
    return MakeRef<LiveEvent>(data);
  };
  // The clock is handed in as a function and stands at zero, so the result does not depend on when
  // the test runs.
  const auto now = [] { return int64_t{0}; };
  const RewardTier heroFirst{"1-10", {ArenaReward(RewardType::hero, 1, 278, 0)}};
  const RewardTier goldFirst{"1-10", {ArenaReward(RewardType::gold, 500, 0, 0)}};
  // The kind of event is decided first: personal and guild events keep their own display even when
  // the first tier holds a hero. For a plain live event a hero in the first tier gives Hero, and
  // all else gives Orbs, including no tiers at all or a tier without rewards.
  const struct {
    SideQuestType type;
    std::vector<RewardTier> tiers;
    EventAnnouncementRewardsType expected;
  } cases[] = {
      {SideQuestType::LiveEvent, {heroFirst}, EventAnnouncementRewardsType::Hero},
      {SideQuestType::LiveEvent, {goldFirst}, EventAnnouncementRewardsType::Orbs},
      {SideQuestType::LiveEvent, {}, EventAnnouncementRewardsType::Orbs},
      {SideQuestType::LiveEvent, {RewardTier{"1-10", {}}}, EventAnnouncementRewardsType::Orbs},
      {SideQuestType::PersonalLiveEvent, {heroFirst}, EventAnnouncementRewardsType::Milestones},
      {SideQuestType::GuildLiveEvent, {heroFirst}, EventAnnouncementRewardsType::Guild},
  };
  for (const auto& [type, tiers, expected] : cases) {
    const EventAnnouncementViewModel model(event(type, tiers), RefTo(&Me()), std::nullopt, now);
    EXPECT_EQ(model.RewardsType(), expected) << ToString(type);
    // Whether there are rewards depends on there being a tier, not on what it holds: the case with
    // one empty tier still has a value.
    EXPECT_EQ(model.Rewards().has_value(), !tiers.empty());
  }

  const EventAnnouncementViewModel guildless(event(SideQuestType::GuildLiveEvent, {}), RefTo(&Me()), std::nullopt, now);
  EXPECT_EQ(guildless.GetGuildBannerData(), EventAnnouncementViewModel::DefaultGuildBannerData);
  EXPECT_EQ(guildless.GuildName(), "");
  // The event's description is the start of a sentence that the model finishes with "to get more
  // points", so it carries no full stop of its own.
  EXPECT_EQ(guildless.DescriptionText(), "Win battles in the woods to get more points");
  EXPECT_EQ(guildless.GetPopupAnnouncementType(), PopupAnnouncementType::Event);
  EXPECT_EQ(guildless.TimerRefreshMethod(), 0) << "not live";

  auto guild = MakeRef<GuildItemData>();
  guild->displayName = "Oak Guard";
  guild->banner = GuildBannerData{.shape = 2, .color = "224488ff", .symbol = 5};
  // The event is built the same way for both models. Only the player's data changes in between, so
  // the banner and name must come from the player's guild, with the default banner and an empty
  // name for a player without one.
  Me().Data().guildItemData = guild;
  const EventAnnouncementViewModel member(event(SideQuestType::GuildLiveEvent, {}), RefTo(&Me()), std::nullopt, now);
  EXPECT_EQ(member.GetGuildBannerData(), guild->banner);
  EXPECT_EQ(member.GuildName(), "Oak Guard");
}

}  // namespace
}  // namespace velmora

#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_progress.h"
#include "screens/ui/announcements/event_announcement_view.h"
#include "screens/ui/rewards/offer_character.h"
#include "support/fakes/published_events.h"

namespace velmora {
namespace {

// Adds live events to the scene tests. An event is made with Published, handed to the game with
// Publish, and then looked for in the popup of the main scene.
class LiveEventAnnouncementTest : public PopupCoordinatorTest {
 protected:
  // From `startsInHours` for two days.
  static Ref<LiveEvent> Published(const std::string& id, const std::string& title, SideQuestType type,
                                  int64_t startsInHours, std::vector<RewardTier> tiers = {}) {
    auto data = MakeRef<LiveEventData>();
    data->id = id;
    data->shortTitle = title;
    data->longDescription = "Summon heroes, the rarer the better,";
    data->type = type;
    data->questID = 81;
    const int64_t now = ToTimestamp(DateTime::Now());
    // With -2 the event began two hours ago and ends 46 hours from now. With 3 it starts in three
    // hours, but its promotion began 21 hours ago, so it is announced ahead without running yet.
    data->startTime = now + startsInHours * 3600 * 1000;
    data->endTime = data->startTime + 48 * 3600 * 1000;
    data->promotionTime = data->startTime - 24 * 3600 * 1000;
    data->rewardTiers = std::move(tiers);
    data->variable1Levels = {10, 50};
    data->personalRewards = {ArenaReward(RewardType::gold, 2000, 0, 0), ArenaReward(RewardType::diamond, 50, 0, 0)};
    // The progress record is made along with the event. Tests keep their reference to the event
    // and read hasSeenAnnouncement from it after the popup has shown.
    return MakeRef<LiveEvent>(data, MakeRef<LiveEventProgress>(*data));
  }

  void Publish(std::vector<Ref<LiveEvent>> events) {
    // Replaces the whole list of events, so pass all of them in one call, before the scene that
    // should announce them is loaded.
    GetContainer().BindInstance<ILiveEventsManager>(MakeRef<PublishedEvents>(std::move(events)));
  }

  // Dereferences what it finds without a check, so call it only while an event popup is up.
  EventAnnouncementView& Popup() {
    const std::string home = GetContainer().Resolve<ISceneNavigationService>().GetMainSceneName();
    return *driver.GetEngine().Scenes().Find(home)->Root().GetInChildren<EventAnnouncementView>();
  }

  void CloseIt(const std::string& title) {
    // The path names the popup as well as the button, because the season's announcement has a
    // closeButton too.
    driver.Tap("eventAnnouncement/closeButton");
    driver.Gone("\"" + title + "\"");
  }
};

// Each event that runs when the game opens is announced once, one after the other and after the season; one that
// is only announced ahead of its start, or that the player has seen, is not.
TEST_F(LiveEventAnnouncementTest, EachRunningEventIsAnnouncedOnceAtStartUpAfterTheSeason) {
  const auto festival = Published("summoning-1", "Summoning Festival", SideQuestType::LiveEvent, -2,
                                  {RewardTier{"1-1", {ArenaReward(RewardType::diamond, 300, 0, 0)}}});
  const auto hunt = Published("hunt-1", "Monster Hunt", SideQuestType::PersonalLiveEvent, -1);
  const auto coming = Published("banners-1", "Banners", SideQuestType::GuildLiveEvent, 3);
  // The two running events are expected in the order in which they are listed here.
  Publish({festival, hunt, coming});
  Begin(true);
  driver.Wait("\"Season of the Harvest\"");
  driver.Tap("seasonAnnouncement/closeButton");
  driver.Gone("\"Season of the Harvest\"");

  driver.Wait("\"Summoning Festival\"");
  driver.Run(1);
  TakePicture(driver, "event_announcement_ranked");
  EXPECT_TRUE(driver.Sees("\"Summon heroes, the rarer the better, to get more points\""));
  EXPECT_TRUE(driver.Sees("eventAnnouncement/orbsRewards"));
  EXPECT_FALSE(driver.Sees("eventAnnouncement/milestones"));
  // The mark is set as soon as the popup shows, before it is closed, and just for the event on
  // screen.
  EXPECT_TRUE(festival->progress->hasSeenAnnouncement);
  EXPECT_FALSE(hunt->progress->hasSeenAnnouncement) << "one popup at a time";
  CloseIt("Summoning Festival");

  driver.Wait("\"Monster Hunt\"");
  driver.Run(1);
  TakePicture(driver, "event_announcement_milestones");
  EXPECT_TRUE(driver.Sees("eventAnnouncement/milestones"));
  EXPECT_FALSE(driver.Sees("eventAnnouncement/orbsRewards"));
  CloseIt("Monster Hunt");
  // Leaves time for a wrong third popup to appear before the guild event's mark is read.
  driver.Run(2);
  EXPECT_FALSE(coming->progress->hasSeenAnnouncement) << "not started yet";

  const auto& viewed = Me().Data().viewedPopupAnnouncementData;
  // The season comes first in the list, then the two events that were running: three entries, with
  // the events at 1 and 2.
  ASSERT_EQ(viewed.size(), 3u);
  EXPECT_EQ(viewed[1]->id, "summoning-1");
  EXPECT_EQ(viewed[1]->type, PopupAnnouncementType::Event);
  EXPECT_EQ(viewed[2]->id, "hunt-1");

  // The next run of the game, the same day: nothing is announced twice.
  Runtime::State<AnnouncementSessionState>() = {};
  // Only the run's state was emptied. The player's list and the marks on the events are kept, and
  // they alone must hold the popups back now.
  Load("KingdomScene");
  driver.Run(2);
  EXPECT_FALSE(IsShown("Summoning Festival"));
  EXPECT_FALSE(IsShown("Monster Hunt"));
  EXPECT_EQ(viewed.size(), 3u);
}

TEST_F(LiveEventAnnouncementTest, AGuildEventShowsThePlayersGuildAndAHeroPrizeItsHero) {
  Begin(false);
  auto guild = MakeRef<GuildItemData>();
  guild->displayName = "Oak Guard";
  guild->banner = GuildBannerData{.shape = 2, .color = "224488ff", .symbol = 5};
  Me().Data().guildItemData = guild;
  // Published once the player is in a guild, and seen at the next opening of the kingdom.
  const auto banners = Published("banners-1", "Banners", SideQuestType::GuildLiveEvent, -1);
  const auto heroes = Published("heroes-1", "Heroes' Feast", SideQuestType::LiveEvent, -1,
                                {RewardTier{"1-1", {ArenaReward(RewardType::hero, 1001, 278, 0)}}});
  Publish({banners, heroes});
  // Begin has already opened the game once without these events, so the run's state is emptied to
  // make the kingdom's opening count as a new start.
  Runtime::State<AnnouncementSessionState>() = {};
  Load("KingdomScene");
  driver.Wait("\"Banners\"");
  driver.Run(1);
  TakePicture(driver, "event_announcement_guild");
  EXPECT_TRUE(IsShown("Oak Guard"));
  EXPECT_TRUE(driver.Sees("eventAnnouncement/guildBanner"));
  CloseIt("Banners");

  driver.Wait("\"Heroes' Feast\"");
  EXPECT_TRUE(driver.Sees("eventAnnouncement/heroRewards"));
  // The guild event's popup came just before, so this also checks that nothing of its display is
  // left over.
  EXPECT_FALSE(driver.Sees("eventAnnouncement/guildRewards"));
  const auto cell = Popup().Object().Find("heroCell");
  ASSERT_TRUE(cell);
  // The cell must hold a reward of the hero kind, made from the first tier's entry, not just a
  // picture.
  const Ref<PlayerReward>& prize = cell->Get<OfferCharacter>()->Reward();
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->rewardType, RewardType::hero);
  CloseIt("Heroes' Feast");
}

}  // namespace
}  // namespace velmora
