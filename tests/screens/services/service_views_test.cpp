/*
 * Drives the services' views and the managers behind them as a player would: taps, the back key,
 * window focus, signals and a moved clock. The fixture binds and starts everything in one
 * container before a test body runs, so a test resolves a service, acts on it and reads the
 * outcome from the engine or from the service. Adverts, banners and links go through the screen,
 * while music and content loading are read from engine state and counters. Steps inside a test
 * build on the ones before them, so their order matters.
 */
#include "screens/services/install_service_views.h"

#include "core/collections/map_functions.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/signals/signal_bus.h"
#include "core/time/manual_clock.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/arena/arena_types.h"
#include "game/data/game_static_data_container.h"
#include "game/data/install_static_data.h"
#include "game/data/places/whitelisted_url.h"
#include "game/services/audio/audio_manager.h"
#include "game/services/review/ask_for_review_trigger.h"
#include "platform/adverts/rewarded_advert_service.h"
#include "platform/device/desktop.h"
#include "platform/install_platform.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"
#include "screens/services/device_views.h"
#include "screens/ui/motion/canvas_safe_rect.h"
#include "support/engine_test.h"
#include "support/fakes/fake_analytics_manager.h"

namespace velmora {

namespace {

class ServiceViewsTest : public EngineTest {
 protected:
  // Start() comes last because the bindings above it have to be in place when the container
  // starts.
  ServiceViewsTest() {
    InstallPlatform(container);
    InstallServiceViews(container);
    engine.Components().Add<SafeRectTransform>("SafeRectTransform");
    InstallStaticData(container, BuildPaths::TestsDir() / "support" / "content");
    container.Bind<AudioManager>();
    container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
    container.Bind<AskForReviewTrigger>();
    container.Bind<FakeAnalyticsManager>().As<IAnalyticsManager>();
    container.Start();
  }

  // Declared below the constructor, yet its initializer runs before the constructor's body, which
  // already uses it.
  Container& container = driver.GetContainer();
};

TEST_F(ServiceViewsTest, MusicFollowsTheTopOfTheStackAndThePlayersSwitches) {
  auto& manager = container.Resolve<AudioManager>();
  const Audio& audio = engine.GetAudio();
  manager.PushKingdomSceneMusic();
  manager.PushRavezezoMusic();
  manager.PushBattleMusic();
  // This entry lies under the battle's, so taking it out must leave the battle music playing. The
  // next pop then lands on the kingdom's music, not on the entry removed here.
  manager.PopRavezezoMusic();
  EXPECT_EQ(audio.CurrentMusic(), "music/battle");
  manager.PopBattleMusic();
  EXPECT_EQ(audio.CurrentMusic(), "music/kingdom");

  manager.SetAllowMusic(false);
  // Pushed while music is off: nothing plays, but the entry is kept, and PlayCurrentMusic() finds
  // it once music is allowed again.
  manager.PushDedOvoMusic();
  EXPECT_EQ(audio.CurrentMusic(), "");
  manager.SetAllowMusic(true);
  manager.PlayCurrentMusic();
  EXPECT_EQ(audio.CurrentMusic(), "music/arena");
  manager.SetAllowSfx(false);
  EXPECT_TRUE(audio.AreEffectsMuted());

  // Coming back to the window restores what the player and the advert had set.
  manager.SetTemporaryMuteMusic(true);
  engine.SetFocused(false);
  EXPECT_TRUE(audio.IsPaused());
  engine.SetFocused(true);
  EXPECT_FALSE(audio.IsPaused());
  // The pause ends with the focus, but both mutes outlive it: the music's from
  // SetTemporaryMuteMusic(true), the effects' from SetAllowSfx(false).
  EXPECT_TRUE(audio.IsMusicMuted() && audio.AreEffectsMuted());
}

TEST_F(ServiceViewsTest, EachArenaHasItsOwnMusic) {
  auto& manager = container.Resolve<AudioManager>();
  const Audio& audio = engine.GetAudio();
  manager.PushKingdomSceneMusic();
  manager.PushArenaMusic(ArenaTypes::Oasis);
  EXPECT_EQ(audio.CurrentMusic(), "music/arenas/oasis");
  manager.PushArenaMusic(ArenaTypes::IronTourney);
  // Oasis is no longer on top here, so popping it by its type must not disturb the tourney's
  // music.
  manager.PopArenaMusic(ArenaTypes::Oasis);
  EXPECT_EQ(audio.CurrentMusic(), "music/arenas/iron_tourney");
  manager.PopArenaMusic(ArenaTypes::IronTourney);
  EXPECT_EQ(audio.CurrentMusic(), "music/kingdom");

  std::string clip;
  // True means that no clip was found: 9 is none of the arenas listed below, for which the same
  // call has to return false. Pushing such an arena leaves the current music as it was.
  EXPECT_TRUE(manager.GetArenaMusicClip(static_cast<ArenaTypes>(9), clip));
  manager.PushArenaMusic(static_cast<ArenaTypes>(9));
  EXPECT_EQ(audio.CurrentMusic(), "music/kingdom");
  for (const ArenaTypes arena : {ArenaTypes::GoldenVale, ArenaTypes::ForestArena, ArenaTypes::MidlandPits,
                                 ArenaTypes::Oasis, ArenaTypes::IronTourney}) {
    ASSERT_FALSE(manager.GetArenaMusicClip(arena, clip));
    // A name alone proves little; a length above zero shows that the engine has a clip to play
    // under it.
    EXPECT_GT(engine.GetAudio().Length(clip), 0) << clip;
  }
}

TEST_F(ServiceViewsTest, AnAdvertCountsAsWatchedUnlessItIsSkipped) {
  const Task<bool> skipped = container.Resolve<IAdvertPanel>().Play(3);
  driver.Tap("\"Skip\"");
  driver.Gone("\"Skip\"");
  EXPECT_FALSE(skipped.Get());
  const Task<bool> watched = container.Resolve<IAdvertPanel>().Play(3);
  // Running for 4 outlasts the 3 that the advert was given, so it ends by itself and the task
  // yields true.
  driver.Run(4);
  EXPECT_TRUE(watched.Get());
}

// A phone's video takes the back key: here it skips the advert, and the screen that asked for it, which the key would
// have closed, is still there to be told.
TEST_F(ServiceViewsTest, TheBackKeySkipsAnAdvertAndReachesNothingBeneathIt) {
  int heard = 0;
  engine.GetInput().onBack.Add([&] { ++heard; });
  const Task<bool> advert = container.Resolve<IAdvertPanel>().Play(3);
  driver.Wait("\"Skip\"");
  driver.Back();
  driver.Gone("\"Skip\"");
  EXPECT_FALSE(advert.Get());
  // Zero shows that the advert kept the first press to itself. The second press, with the advert
  // gone, raises the count to 1, which proves that the listener was working all along.
  EXPECT_EQ(heard, 0);
  driver.Back();
  EXPECT_EQ(heard, 1);
}

TEST_F(ServiceViewsTest, ThePlayerIsAskedForARatingAfterEnoughVictoriesOnALaterDay) {
  ManualClock clock(DateTime::Now());
  int asked = 0;
  container.Resolve<IRatePrompt>().onShown.Add([&](const RateAlert&) { ++asked; });
  const auto win = [&] { container.Resolve<ISceneContextSignalBus>().Fire(VictoryAnimationCompletedSignal{}); };
  // Twice the needed victories on the first day still ask for nothing, so the count alone is not
  // enough.
  for (int i = 0; i < 2 * LocalRatePrompt::MOMENT_TO_ASK; ++i) win();
  EXPECT_EQ(asked, 0);
  clock.Advance(TimeSpan::FromDays(1));
  for (int i = 0; i < LocalRatePrompt::MOMENT_TO_ASK; ++i) {
    win();
    // Checked after every win: the first one of the new day already asks, as the earlier victories
    // still count, and the following ones do not ask again.
    EXPECT_EQ(asked, 1);
  }
}

TEST_F(ServiceViewsTest, ADueNotificationIsShownWithItsPictureAndOpensOnATap) {
  auto& center = container.Resolve<INotificationCenter>();
  // A fireTime of 1 is long past, so the banner is due at once.
  center.Schedule({.id = 7,
                   .channelId = "main",
                   .title = "Miner Report",
                   .text = "Full",
                   .largeIcon = "icon_large",
                   .data = "ln_mine",
                   .fireTime = 1});
  driver.Wait("\"Miner Report\"");
  const auto icon = scenes.FindFirst<NotificationBanner>()->Object().Find("icon");
  // The notification names its picture "icon_large", and the banner resolves that to this sprite.
  EXPECT_EQ(icon->Get<Image>()->GetSprite()->Address(), "splash/icon");
  driver.Tap("\"Miner Report\"");
  EXPECT_EQ(center.LastOpened().value().id, 7);
}

TEST_F(ServiceViewsTest, TheContentLoadersWorkIsCountedForTheLowMemoryReport) {
  const auto counted = [] {
    std::vector<int32_t> counts;
    for (const AssetOperationKind kind : EnumValues<AssetOperationKind>()) {
      // A kind that has not occurred yet has no entry and counts as zero, so the list keeps one
      // place for each kind, in the enum's order.
      counts.push_back(GetValueOrDefault(VortisanStatisticsCollector::Current().assetLoading.operationsCount, kind));
    }
    return counts;
  };
  // The fixture's own loading may have been counted already, so only the difference from here is
  // compared.
  const std::vector<int32_t> before = counted();
  assets.Provide("art/test/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  SpriteRef dot = assets.LoadSprite("test/dot");
  assets.LoadSprite("test/dot");
  EXPECT_FALSE(assets.FindSprite("test/nothing"));
  // The sprite has to lose its last holder first, or ReleaseUnused() would find it in use and
  // count no release.
  dot = nullptr;
  assets.ReleaseUnused();
  const std::vector<int32_t> after = counted();
  // Load, Complete, Fail, Release: the second load of the dot comes from the cache.
  const std::vector<int32_t> expected{2, 1, 1, 1};
  // Traced: the dot adds a Load and a Complete, the missing sprite a Load and a Fail, and the
  // dropped dot a Release, which gives 2, 1, 1, 1.
  for (size_t kind = 0; kind < expected.size(); ++kind) EXPECT_EQ(after[kind] - before[kind], expected[kind]) << kind;
}

TEST_F(ServiceViewsTest, OnlyAllowedWebLinksOpen) {
  container.Resolve<GameStaticDataContainer>().whitelistedUrlsData = {{"web", "https://a.example"},
                                                                      {"files", "ftp://a.example"}};
  // The link tags are escaped so that the layout's parser passes them on as text instead of
  // reading them as elements.
  LoadUi(R"(<Column>
    <Include template="services/link_text" name="web" text="&lt;link=https://a.example>wwwwww&lt;/link>"/>
    <Include template="services/link_text" name="slash" text="&lt;link=https://a.example/>wwwwww&lt;/link>"/>
    <Include template="services/link_text" name="files" text="&lt;link=ftp://a.example>wwwwww&lt;/link>"/>
  </Column>)");
  driver.Allow("(https://a.example/) isn't allowed");
  driver.Allow("(ftp://a.example) isn't a valid URL.");
  for (const char* link : {"web", "slash", "files"}) driver.Tap(link);
  // The match is exact: a trailing slash is enough to refuse an address, and the ftp one is
  // refused although it is listed. ElementsAre also fails if a refused link was opened.
  EXPECT_THAT(container.Resolve<RecordingDesktop>().OpenedUrls(), testing::ElementsAre("https://a.example"));
}

}  // namespace

}  // namespace velmora
