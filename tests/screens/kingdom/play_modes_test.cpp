#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/save/player_data.h"
#include "game/session/scenes/scene_messages.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/saved_game.h"
#include "screens/kingdom/kingdom_hud.h"
#include "screens/kingdom/play_modes/play_modes_view.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class PlayModesTest : public ScreenTest {
 protected:
  explicit PlayModesTest(int width = 750, int height = 1334) : ScreenTest(DateTime::Now(), width, height) {
    driver.Allow("dedovo-event-initSession");
  }

  // Wins every story stage on Normal with all its stars, up to and with this one, and the kingdom's lessons met on
  // the way.
  void CompleteStoryUpTo(const std::string& lastStageId) {
    WinStoryUpTo(lastStageId, ALL_STARS_FLAGS);
    PassLessons({TutorialType::KingdomCastle, TutorialType::GoldMine});
  }

  void OpenPlayModes() {
    StartNewPlayer();
    CompleteStoryUpTo(GetContainer().Resolve<IGameProgressManager>().PlayModesUnlockStageId());
    RecordLessonsPassed();
    LoadScene("KingdomScene");
    driver.Run(1);
    CloseTheSessionOffer();
    driver.Tap("playModesButton");
    driver.Wait("\"Play Modes\"");
    driver.Run(0.5);
  }

  engine::Scene& Kingdom() const { return *GetContainer().Resolve<engine::SceneManager>().Find("KingdomScene"); }
  SceneObject& Root() const { return Kingdom().Root(); }
  // On the screen, y up.
  Rect RectOf(std::string_view target) const {
    const auto seen = engine::ScreenReader(driver.GetEngine()).Find(target);
    return seen.empty() ? Rect{} : seen.front().rect;
  }

  std::vector<PlayModeType> Visited() const { return Me().Data().visitedPlayModes; }
};

// An open mode leads to its screen, closes the list and is remembered once; a locked one says how it opens and
// does nothing.
TEST_F(PlayModesTest, AnOpenModeIsRememberedOnceAndALockedOneStaysShut) {
  OpenPlayModes();
  TakePicture(driver, "play_modes");
  struct Counter : Tracked {
    int32_t visits = 0;
    void OnVisited(PlayModeType) { ++visits; }
  } counter;
  GetContainer().Resolve<IPlayModesManager>().onVisitedPlayMode.Add(&counter, &Counter::OnVisited);
  const int32_t& visits = counter.visits;
  EXPECT_TRUE(driver.Sees("challenges/newFlag"));
  EXPECT_FALSE(driver.Sees("challenges/currencyBox"));
  EXPECT_FALSE(driver.Sees("challenges/timerBox"));

  // The arena opens with a later stage: its lock says which, and a tap changes nothing.
  EXPECT_TRUE(driver.Sees("arena/locked"));
  EXPECT_TRUE(driver.Sees("\"COMPLETE STAGE *-* TO UNLOCK\""));
  driver.Tap("arena/button");
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"Play Modes\""));
  EXPECT_TRUE(Visited().empty());

  driver.Tap("challenges/button");
  driver.Run(0.5);
  EXPECT_EQ(Visited(), std::vector{PlayModeType::Challenges});
  EXPECT_EQ(visits, 1);
  // The challenges open on their own popup; once it is put away, the mode is no longer new.
  driver.Wait("challenges/tier0");
  driver.Back();
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("challenges/tier0"));
  if (!driver.Sees("\"Play Modes\"")) {
    driver.Tap("playModesButton");
    driver.Wait("\"Play Modes\"");
    driver.Run(0.5);
  }
  EXPECT_FALSE(driver.Sees("challenges/newFlag"));
  driver.Tap("challenges/button");
  driver.Run(0.5);
  EXPECT_EQ(Visited(), std::vector{PlayModeType::Challenges});
  EXPECT_EQ(visits, 1);
}

// A row is one button over its whole face: a tap on what it spends, as on its title, opens the mode. The balance's
// pill, a button of the top bar's, took the tap and did nothing.
TEST_F(PlayModesTest, ATapOnARowsBalanceOpensItsMode) {
  StartFromSave(ReadSavedGame("late_game.json"));
  struct Row {
    PlayModeType mode;
    std::string_view row;
    std::string_view opened;
  };
  const Row rows[] = {
      {PlayModeType::Campaigns, "campaigns", "campaigns/window"},
      {PlayModeType::DedOvoArena, "arena", "\"Battle Log\""},
      {PlayModeType::Tournaments, "tournaments", "arenaSelection/window"},
      {PlayModeType::GuildStory, "guildStory", "guilds/window"},
      {PlayModeType::GuildCampaigns, "guildCampaigns", "\"You are not in a guild. Please join or create one.\""},
      {PlayModeType::Ravezezo, "trials", "\"King's Trials\""},
  };
  for (const auto& [mode, row, opened] : rows) {
    SCOPED_TRACE(row);
    GetContainer().Resolve<KingdomSceneMessage>().input =
        KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::PlayModes, .playModeToFocus = mode};
    LoadScene("KingdomScene");
    driver.Wait("\"Play Modes\"");
    driver.Run(0.5);
    const std::string pill = "modes/" + std::string(row) + "/button/currencyBox/pill";
    ASSERT_TRUE(driver.Sees(pill));
    const Vector2 middle = RectOf(pill).Center();
    driver.TapAt({middle.x, driver.GetEngine().GetViewport().Size().y - middle.y});
    driver.Wait(opened, 10);
  }
}

// The story row pages through the episodes: no way back from the first, and a later episode says what opens it.
TEST_F(PlayModesTest, TheStoryRowPagesThroughTheEpisodes) {
  OpenPlayModes();
  auto& row = *Root().GetInChildren<StoryPlayModeListItem>();
  const int32_t first = row.SelectedEpisodeIndex();
  row.PresentEpisode(0);
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("story/prevEpisode"));
  EXPECT_TRUE(driver.Sees("story/nextEpisode"));
  EXPECT_TRUE(driver.Sees("\"The Vale\""));
  row.PreviousEpisode();
  EXPECT_EQ(row.SelectedEpisodeIndex(), 0);

  for (int32_t i = 0; i < 10; ++i) row.NextEpisode();
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("story/nextEpisode"));
  EXPECT_TRUE(driver.Sees("\"Complete episode * to unlock\""));
  EXPECT_TRUE(driver.Sees("\"0/0\"") || !driver.Sees("story/page/actionButton/starsBox"));
  // A locked episode's button leads nowhere.
  driver.Tap("story/page/actionButton");
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"Play Modes\""));

  row.PresentEpisode(first);
  driver.Tap("story/page/actionButton");
  driver.Wait("\"World Map\"");
}

// The shade under the episode's name lies along the bottom of its picture, from one side to the other; drawn to the
// shape of its gradient, it stood as a grey band down the middle of the picture.
TEST_F(PlayModesTest, TheShadeUnderTheEpisodeNameSpansThePictureBottom) {
  OpenPlayModes();
  TakePicture(driver, "play_modes_story");
  const Rect picture = RectOf("story/page/actionButton/background");
  const Rect shade = RectOf("story/page/actionButton/fade");
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_NEAR(shade.min.x, picture.min.x, 1);
  EXPECT_NEAR(shade.max.x, picture.max.x, 1);
  EXPECT_NEAR(shade.min.y, picture.min.y, 1);
  EXPECT_LT(shade.Size().y, picture.Size().y / 2);
  const auto fade = Root().Find("story/page/actionButton/fade");
  ASSERT_TRUE(fade);
  EXPECT_NE(fade->Get<engine::Image>()->SizeKind(), engine::GraphicSize::Picture);
}

// At both window sizes.
class PlayModesLookTest : public PlayModesTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  PlayModesLookTest() : PlayModesTest(GetParam().first, GetParam().second) {}
};

// The list of modes grows with the window: on a taller screen than the phone's it shows more rows, standing as near
// to the screen's top and foot as on the phone, where it kept the phone's height and left the rest of the screen
// empty.
TEST_P(PlayModesLookTest, TheListOfModesFillsTheScreensHeight) {
  OpenPlayModes();
  TakePicture(driver, Format("play_modes_{0}x{1}", GetParam().first, GetParam().second));
  const Rect window = RectOf("playModes/window");
  const float screen = driver.GetEngine().GetViewport().Size().y;
  ASSERT_FALSE(window.IsEmpty());
  EXPECT_LE(window.min.y, 140);
  EXPECT_LE(screen - window.max.y, 140);
  // The list takes the window's height, below the story's pages.
  const Rect list = RectOf("playModes/window/scroll");
  EXPECT_GT(list.Size().y, window.Size().y - 300);
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayModesLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

// Asked for one mode, the list opens with that row at its top; asked for none, at the top of the list.
TEST_F(PlayModesTest, TheListOpensAtTheModeAskedFor) {
  StartNewPlayer();
  CompleteStoryUpTo(GetContainer().Resolve<IGameProgressManager>().PlayModesUnlockStageId());
  auto& message = GetContainer().Resolve<KingdomSceneMessage>();
  message.input =
      KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::PlayModes, .playModeToFocus = PlayModeType::Ravezezo};
  LoadScene("KingdomScene");
  driver.Wait("\"Play Modes\"");
  driver.Run(0.5);
  auto& view = *Root().GetInChildren<PlayModesView>();
  const Rect list = RectOf("playModes/window/scroll");
  // The last row cannot rise above the list's end, so the list stands at its end.
  EXPECT_NEAR(RectOf("modes/trials/button").min.y, list.min.y, 12);
  view.ScrollToPlayMode(PlayModeType::DedOvoArena);
  driver.Run(0.2);
  EXPECT_NEAR(RectOf("modes/arena/button").max.y, list.max.y, 12);
  view.ScrollToPlayMode(std::nullopt);
  driver.Run(0.2);
  EXPECT_NEAR(RectOf("modes/story/page/actionButton").max.y, list.max.y, 12);
}

// Before its unlock stage is won, an input that asks for the play modes is dropped.
TEST_F(PlayModesTest, AnEarlyPlayModesInputIsDropped) {
  StartNewPlayer();
  GetContainer().Resolve<KingdomSceneMessage>().input =
      KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::PlayModes};
  LoadScene("KingdomScene");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Play Modes\""));
}

// The play button's mark stands while an open mode waits to be tried, and the challenges count under the campaigns'
// lock.
TEST_F(PlayModesTest, TheNewMarkFollowsTheModesStillToTry) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  auto& hud = Kingdom().GetContainer().Resolve<KingdomScreenHUDViewModel>();
  auto& modes = GetContainer().Resolve<IPlayModesManager>();
  EXPECT_EQ(KingdomScreenHUDViewModel::PlayModeItemTypeToUnlockable(PlayModeType::Challenges),
            UnlockItemType::Campaigns);
  const bool campaignsOpen = GetContainer().Resolve<IUnlockConditionsManager>().IsUnlocked(UnlockItemType::Campaigns);
  EXPECT_EQ(hud.HasNewPlayModes(), campaignsOpen);
  CompleteStoryUpTo(GetContainer().Resolve<IGameProgressManager>().PlayModesUnlockStageId());
  EXPECT_TRUE(hud.HasNewPlayModes());
  for (const PlayModeType mode : EnumValues<PlayModeType>()) modes.MarkAsVisited(mode, true);
  EXPECT_FALSE(hud.HasNewPlayModes());
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("playModesNew"));
  // Campaigns visited, the challenges not: the mark comes back, under the campaigns' lock.
  modes.MarkAsVisited(PlayModeType::Challenges, false);
  EXPECT_TRUE(hud.HasNewPlayModes());
}

}  // namespace
}  // namespace velmora
