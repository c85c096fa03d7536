#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/view.h"
#include "game/data/game_colors.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/heroes/character.h"
#include "game/rewards/records/player_reward.h"
#include "screens/events/live_events_panel_view_model.h"
#include "screens/events/live_events_screen.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "support/look_windows.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class LiveEventsPanelViewTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  // A personal event, so that the panel asks the server for no rank.
  Ref<LiveEventsPanelViewModel> EventWinning(ArenaReward reward,
                                             SideQuestType type = SideQuestType::PersonalLiveEvent) {
    auto data = MakeRef<LiveEventData>();
    data->id = "event";
    data->type = type;
    data->endTime = (DateTime::Now() + TimeSpan::FromHours(20)).ToUnixMilliseconds();
    data->personalRewards = {std::move(reward)};
    return LiveEventsPanelViewModel::Factory(GetContainer()).Create(MakeRef<LiveEvent>(data));
  }
  bool Shown(const char* path) const { return panel->Find(path)->IsActiveSelf(); }

  SceneObject* panel = nullptr;
};

// Fault: the panel showed a hero to win as the hero's small picture, never the hero on its platform.
TEST_F(LiveEventsPanelViewTest, AHeroToWinStandsOnAPlatformOfItsColourAndAnyOtherRewardShowsItsPicture) {
  panel = driver.Show("events/live_events_panel").Get();
  LiveEventsPanelView& view = *panel->Get<LiveEventsPanelView>();

  view.Init(EventWinning(ArenaReward(RewardType::hero, 1001, STARTING_HERO, 0)));
  EXPECT_TRUE(Shown("hero"));
  EXPECT_TRUE(Shown("heroStage"));
  EXPECT_FALSE(Shown("reward"));
  EXPECT_FALSE(Shown("rewardName"));
  const Ref<Character> hero = panel->Find("hero")->Get<LoadCharacterAvatar>()->GetCharacter();
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->BaseId(), STARTING_HERO);
  EXPECT_EQ(panel->Find("heroStage/stageImage")->Get<Image>()->GetColor(),
            GameColors::CommonColorPalette::ColorForRarity(hero->Rarity()));

  // The same panel, bound again to an event of diamonds, lets the hero go.
  view.Init(EventWinning(ArenaReward(RewardType::diamond, 300, 0, 0)));
  EXPECT_FALSE(Shown("hero"));
  EXPECT_FALSE(Shown("heroStage"));
  EXPECT_FALSE(panel->Find("hero")->Get<LoadCharacterAvatar>()->GetCharacter());
  EXPECT_TRUE(Shown("reward"));
  EXPECT_TRUE(Shown("rewardName"));
  EXPECT_EQ(panel->Find("rewardName")->Get<Text>()->GetText(),
            ArenaReward(RewardType::diamond, 300, 0, 0).GetPlayerReward()->DisplayName());
}

std::string SpriteOf(const SceneObject& image) {
  const SpriteRef& sprite = image.Get<Image>()->GetSprite();
  return sprite ? sprite->Address() : "";
}

// The ribbon and the bar are pictures of their own for each kind of event and each state of the milestones.
TEST_F(LiveEventsPanelViewTest, TheRibbonShowsTheEventsKindAndTheBarItsMilestonesState) {
  panel = driver.Show("events/live_events_panel").Get();
  LiveEventsPanelView& view = *panel->Get<LiveEventsPanelView>();
  const ArenaReward diamonds(RewardType::diamond, 300, 0, 0);

  view.Init(EventWinning(diamonds, SideQuestType::GuildLiveEvent));
  EXPECT_TRUE(Shown("ribbon"));
  EXPECT_EQ(SpriteOf(*panel->Find("ribbon")), "ui/ribbon@ui_purple");
  EXPECT_EQ(panel->Find("ribbon/text")->Get<Text>()->GetText(), "GUILD");
  // Without a counted milestone the event has nothing left to do.
  EXPECT_EQ(panel->Find("progress/text")->Get<Text>()->GetText(), "Completed!");
  EXPECT_EQ(SpriteOf(*panel->Find("progress/fill")), "ui/bar_fill@ui_green");

  view.Init(EventWinning(diamonds, SideQuestType::LiveEvent));
  EXPECT_EQ(SpriteOf(*panel->Find("ribbon")), "ui/ribbon@ui_red");
  EXPECT_EQ(panel->Find("ribbon/text")->Get<Text>()->GetText(), "RANKED");

  view.Init(EventWinning(diamonds));
  EXPECT_FALSE(Shown("ribbon"));
}

class LiveEventsPanelLookTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  LiveEventsPanelLookTest() : ScreenTest(DateTime::Now(), GetParam().first, GetParam().second) {}
  void SetUp() override { StartNewPlayer(); }
};

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Fault: a ranked panel wrote its kind twice, on its ribbon and on a label below the title, and a long title ran up
// to the top reward's caption.
TEST_P(LiveEventsPanelLookTest, ARankedPanelNamesItsKindOnceAndItsTitleKeepsClearOfTheReward) {
  // The panel stands in the list's column of running events, as wide as the list makes it.
  GetContainer().Bind<LiveEventsViewModel>();
  GetContainer().Bind<LiveEventsListViewModel>();
  GetContainer().Bind<LiveEventsPanelViewModel::Factory>();
  SceneObject& list = *driver.Show("events/live_events_screen").Get();
  SceneObject& panel = *driver.Show("events/live_events_panel").Get();
  list.SetActive(true);
  list.Find("contents/list")->SetActive(true);
  panel.SetParent(list.Find("active"));
  auto data = MakeRef<LiveEventData>();
  data->id = "summoning";
  data->shortTitle = "Summoning";
  data->type = SideQuestType::LiveEvent;
  data->endTime = (DateTime::Now() + TimeSpan::FromHours(60)).ToUnixMilliseconds();
  data->personalRewards = {ArenaReward(RewardType::diamond, 300, 0, 0)};
  panel.Get<LiveEventsPanelView>()->Init(
      LiveEventsPanelViewModel::Factory(GetContainer()).Create(MakeRef<LiveEvent>(data)));
  driver.Run(0.2);

  const std::string look = driver.Look();
  EXPECT_THAT(look, testing::HasSubstr("\"Summoning Event\""));
  EXPECT_EQ(Count(look, "\"RANKED\""), 1U) << look;
  // The title has a band of the panel's width to itself, with a gap above and below it: no part of the reward
  // stands beside it, however wide the title runs.
  const engine::Rect title = panel.Find("title")->ScreenRect();
  const engine::Rect across = panel.ScreenRect();
  const engine::Rect band = {{across.min.x, title.min.y - 8}, {across.max.x, title.max.y + 8}};
  for (const char* part : {"rewardCaption", "reward", "rewardName"}) {
    EXPECT_TRUE(panel.Find(part)->IsActiveSelf()) << part;
    EXPECT_FALSE(band.Overlaps(panel.Find(part)->ScreenRect())) << part;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LiveEventsPanelLookTest,
                         testing::Values(std::pair(750, 1334), std::pair(720, 1600), std::pair(388, 691)), WindowName);

}  // namespace
}  // namespace velmora
