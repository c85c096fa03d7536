/*
 * Tests adverts, the advertiser id and device notifications as the installers bind them into the
 * fixture's container. An advert test starts a game through StartAds, moves the clock to a later
 * day, then lets the loop deliver what the advert reports into results. Clock and loop are driven
 * separately: advancing the clock makes something due, and running the loop lets it happen. The
 * notification tests work through the helper and read back what the notification centre holds.
 */
#include "support/test_game.h"

#include "core/log/vortisan_statistics_collector.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/ads/advertiser_id_manager.h"
#include "game/services/ads/i_popup_backdrops.h"
#include "game/services/ads/install_ads.h"
#include "game/services/notifications/install_notifications.h"
#include "platform/install_platform.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps only the latest call, so a test can tell whether the game's popups are out of the way at
// that moment.
struct FakeBackdrops : IPopupBackdrops {
  void Hide() override { areHidden = true; }
  void Restore() override { areHidden = false; }
  bool areHidden = false;
};

class DeviceServicesTest : public TestGame {
 protected:
  DeviceServicesTest() {
    InstallPlatform(container);
    InstallAds(container);
    InstallNotifications(container);
    // One object answers to both types, so a test reads through FakeBackdrops what the adverts did
    // through the interface.
    container.Bind<FakeBackdrops>().As<IPopupBackdrops>();
  }

  IAdsManager& StartAds() {
    Player& player = Get<FakeSession>().StartNewGame();
    // The player's first day is counted from here, so it must be set before the placements load
    // from the same data. Two days on the clock then take a test past the day without adverts.
    player.Data().playingStartTime = ToTimestamp(clock.Now());
    Get<IAdsManager>().LoadPlacementData(player.SavedData()->playerData);
    Loop().RunFor(1);
    return Get<IAdsManager>();
  }

  // Gathers reports in order of arrival from each show that was given keep, and is not cleared
  // between shows.
  std::vector<AdsResult> results;
  const std::function<void(AdsResult)> keep = [this](AdsResult result) { results.push_back(result); };
};

TEST_F(DeviceServicesTest, AnAdvertPlaysFromTheSecondDayWithTheGameOutOfItsWay) {
  IAdsManager& ads = StartAds();
  EXPECT_TRUE(VortisanStatisticsCollector::Current().adsManagerInitComplete);
  // Zero means that the show was refused. A show that starts returns what is left of the day's
  // ten: 10 - 1 = 9 for the first, 8 for the next.
  EXPECT_EQ(ads.ShowRewardedVideo("freechest", keep), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wasn't ready")));

  clock.Advance(TimeSpan::FromDays(2));
  EXPECT_EQ(ads.ShowRewardedVideo("freechest", keep), 9);
  // Checked before the loop runs on, while the advert is still playing.
  EXPECT_TRUE(Get<FakeBackdrops>().areHidden && Get<IAudioManager>().TemporaryMuteMusic());
  Loop().RunFor(5);
  EXPECT_THAT(results, ElementsAre(AdsResult::RewardPlayer, AdsResult::VideoStopped));
  // Either flag left on fails this, so both the backdrops and the music must be back.
  EXPECT_FALSE(Get<FakeBackdrops>().areHidden || Get<IAudioManager>().TemporaryMuteMusic());
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportAdRevenue"), 1);

  // The place's next advert comes by itself, for the next of the day's ten.
  clock.Advance(TimeSpan::FromSeconds(5));
  EXPECT_TRUE(ads.IsAdReady("freechest"));
  EXPECT_EQ(ads.ShowRewardedVideo("freechest", keep), 8);
}

// An advert that fails to load is asked for again when its place is next asked about, at most once in half a minute.
TEST_F(DeviceServicesTest, APlaceWhoseAdvertFailedToLoadAsksAgainAfterHalfAMinute) {
  IAdsManager& ads = StartAds();
  clock.Advance(TimeSpan::FromDays(2));
  // Switched off only after StartAds, so the advert already loaded still plays and it is the load
  // of the following one that fails.
  Settings::Set("adverts.available", "false");
  ads.ShowRewardedVideo("freechest", keep);
  Loop().RunFor(5);
  ASSERT_THAT(results, ElementsAre(AdsResult::RewardPlayer, AdsResult::VideoStopped));

  Settings::Set("adverts.available", "true");
  EXPECT_FALSE(ads.IsAdReady("freechest"));
  Loop().RunFor(1);
  EXPECT_FALSE(ads.IsAdReady("freechest"));
  clock.Advance(TimeSpan::FromSeconds(31));
  // At 31 seconds the wait is over, but asking only sends the new request. The answer turns true
  // once the loop has run.
  EXPECT_FALSE(ads.IsAdReady("freechest"));
  Loop().RunFor(1);
  EXPECT_TRUE(ads.IsAdReady("freechest"));
}

// A show that is refused leaves the advert already playing to the one who asked for it, so that its reward is not paid
// to the refused caller.
TEST_F(DeviceServicesTest, ARefusedShowLeavesTheRunningAdvertsRewardToItsCaller) {
  IAdsManager& ads = StartAds();
  clock.Advance(TimeSpan::FromDays(2));
  // The first advert must really be running, or the refusal below would prove nothing.
  ASSERT_GT(ads.ShowRewardedVideo("freechest", keep), 0);
  std::vector<AdsResult> refused;
  // The refused caller has its own list, so a reward paid to the wrong one would show up there.
  EXPECT_EQ(ads.ShowRewardedVideo("freechest", [&](AdsResult result) { refused.push_back(result); }), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wasn't ready")));
  Loop().RunFor(5);
  EXPECT_THAT(results, ElementsAre(AdsResult::RewardPlayer, AdsResult::VideoStopped));
  EXPECT_THAT(refused, testing::IsEmpty());
}

TEST_F(DeviceServicesTest, ASkippedAdvertRewardsAndCountsTowardsTheDay) {
  IAdsManager& ads = StartAds();
  clock.Advance(TimeSpan::FromDays(2));
  // Passing true skips the video: the reward comes alone, with no VideoStopped after it.
  ads.ShowRewardedVideo("summon", keep, true);
  Loop().RunFrames(2);
  EXPECT_THAT(results, ElementsAre(AdsResult::RewardPlayer));
  clock.Advance(TimeSpan::FromHours(1));
  // An hour later the skipped advert still uses up the place's day; 25 hours after the skip it is
  // open again.
  EXPECT_FALSE(ads.IsAdReady("summon", true));
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(ads.IsAdReady("summon"));
}

TEST_F(DeviceServicesTest, TheAdvertiserIdIsAskedForFiveTimesUnlessForced) {
  const auto isAnswered = [this](bool force) {
    AdvertiserIdManager::SetAdvertiserId("");
    AdvertiserIdManager::RefreshAdsvertiserID(force);
    Loop().RunFrames(2);
    return !AdvertiserIdManager::AdvertiserId().empty();
  };
  // Five unforced requests are answered and the sixth is not, while a forced one still gets
  // through after that limit.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(isAnswered(false));
  EXPECT_FALSE(isAnswered(false));
  EXPECT_TRUE(isAnswered(true));
}

TEST_F(DeviceServicesTest, NotificationsObeyTheSettingsAndReplaceTheirLike) {
  auto& helper = Get<IDeviceNotificationsHelper>();
  auto& center = Get<INotificationCenter>();
  helper.RegisterNotification("not asked yet", 60, "ln_mine");
  helper.Init();
  Preferences::SetInt("ln_chest", 0);
  // The shortest delay accepted is 60 seconds, so 59 is dropped while the same url with 60 is
  // scheduled further down.
  helper.RegisterNotification("too soon", 59, "ln_mine");
  helper.RegisterNotification("switched off", 60, "ln_chest");
  EXPECT_TRUE(center.Scheduled().empty());

  // The preference for ln_chest is still 0, yet these two are scheduled, unlike the shorter call
  // above.
  helper.RegisterNotification("first", 90, "ln_chest", "1", "Title", true);
  // Shares the id "1" with the one before and takes its place. After 100 seconds both delays, 90
  // and 60, have passed, so a first one left standing would be displayed too.
  helper.RegisterNotification("second", 60, "ln_chest", "1", "Title", true);
  helper.RegisterNotification("cleared", 60, "ln_mine");
  helper.ClearNotification("ln_mine");
  clock.Advance(TimeSpan::FromSeconds(100));
  Loop().RunFor(2);
  ASSERT_THAT(center.Displayed(), ElementsAre(testing::Field(&LocalNotification::text, "second")));
  EXPECT_EQ(center.Displayed()[0].smallIcon, "icon_small");
  EXPECT_EQ(center.Displayed()[0].largeIcon, "icon_large");
  center.Open(center.Displayed()[0].id);
  EXPECT_EQ(helper.GetLastUsedNotification().value().url, "ln_chest");
}

TEST_F(DeviceServicesTest, ARefusalStandsUntilThePlayerAsksForNotifications) {
  auto& helper = Get<IDeviceNotificationsHelper>();
  Preferences::SetInt("NotificationsStatus", 2);
  // The unforced request has to come first, because the forced one ends with notifications allowed
  // and no refusal left to test.
  for (const bool forced : {false, true}) {
    bool wasApproved = false;
    helper.AskUserPermissions([&] { wasApproved = true; }, forced);
    EXPECT_EQ(wasApproved, forced);
    EXPECT_EQ(helper.AreNotificationsAllowed(), forced);
  }
}

}  // namespace

}  // namespace velmora
