#include <gmock/gmock.h>

#include "core/async/task.h"
#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class RewardCellsTest : public ScreenTest {
 protected:
  engine::Scene& Active() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  static std::string TextOf(const RewardCell& cell, const std::string& id) {
    const Weak<SceneObject> found = cell.Object().Find(id);
    return found ? found->Get<Text>()->GetText() : std::string("(none)");
  }
};

TEST_F(RewardCellsTest, ItemsAndOrbsShowWhatTheyAreBesideHowMany) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const auto tokens = MakeRef<PlayerReward>(RewardType::item, 3, ConsumableItemSystem::ITEM_ID_COMMON_SUMMON_CURRENCY);
  const auto orbs = MakeRef<PlayerReward>(RewardType::evoItem, 12, STARTING_HERO);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  provider.Get().Value()->PresentRewards(
      IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::gold, 50), tokens, orbs}, "test");
  driver.Wait("\"Tap to collect\"", 10);
  driver.Run(2);
  TakePicture(driver, "reward_cells");
  const auto cells = Active().Root().GetInChildren<RewardsPanel>()->Cells();
  ASSERT_EQ(cells.size(), 3u);
  std::vector<std::string> kinds;
  for (const auto& cell : cells) kinds.push_back(TextOf(*cell, "itemTitle"));
  EXPECT_THAT(kinds, ElementsAre("(none)", tokens->ItemData()->PurchaseDisplayName(),
                                 DataLoader::GetCharactersBaseDataByID(STARTING_HERO)->displayName));
  EXPECT_EQ(TextOf(*cells[1], "reward"), "+3");
  EXPECT_EQ(TextOf(*cells[2], "reward"), "+12");
}

// An item's name, icon, effect and count each keep to their own band, so the effect reads clear of the icon, and the
// name stands inside the cell's frame, where it sat on the frame's top edge, at both of the phone's sizes.
TEST_F(RewardCellsTest, AnItemsEffectLineStandsClearOfItsIconAndItsNameInsideTheFrame) {
  StartNewPlayer();
  for (const Vector2Int screen : {Vector2Int{750, 1334}, Vector2Int{720, 1600}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    driver.GetEngine().GetViewport().SetPixelSize(screen.x, screen.y);
    LoadScene("HomeScene");
    auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
    provider.Get().Value()->PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(
                                               RewardType::item, 4, ConsumableItemSystem::XP_POUCH_ID)},
                                           "test");
    driver.Wait("\"Tap to collect\"", 10);
    driver.Run(2);
    const auto cells = Active().Root().GetInChildren<RewardsPanel>()->Cells();
    ASSERT_EQ(cells.size(), 1u);
    const SceneObject& cell = cells[0]->Object();
    ASSERT_FALSE(TextOf(*cells[0], "itemEffect").empty());
    const auto icon = cell.Find("icon")->ScreenRect();
    for (const char* line : {"itemTitle", "itemEffect", "reward"}) {
      EXPECT_FALSE(icon.Overlaps(cell.Find(line)->ScreenRect())) << line;
    }
    const Rect frame = cell.ScreenRect();
    // The screen's y runs up: the cell's top edge is its greatest.
    EXPECT_GE(frame.max.y - cell.Find("itemTitle")->ScreenRect().max.y, frame.Height() * 0.05f);
    TakePicture(driver, "reward_item_cell_" + std::to_string(screen.y));
  }
}

// A hero's orbs on the victory: the hero's name, the orb, the bar of where the orbs take the hero and their count each
// keep to their own band, where the bar lay over the foot of the orb's portrait, at every shape of window.
TEST_F(RewardCellsTest, AnOrbsBarStandsUnderItsPortraitClearOfTheNameAndTheCount) {
  StartNewPlayer();
  for (const Vector2Int screen :
       {Vector2Int{750, 1334}, Vector2Int{900, 1334}, Vector2Int{1300, 900}, Vector2Int{388, 691}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    driver.GetEngine().GetViewport().SetPixelSize(screen.x, screen.y);
    LoadScene("HomeScene");
    auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
    provider.Get().Value()->PresentRewards(
        IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::evoItem, 7, STARTING_HERO)}, "test");
    driver.Wait("\"Tap to collect\"", 10);
    driver.Run(2);
    const auto cells = Active().Root().GetInChildren<RewardsPanel>()->Cells();
    ASSERT_EQ(cells.size(), 1u);
    const SceneObject& cell = cells[0]->Object();
    ASSERT_TRUE(cell.Find("orbsSlider")->IsActive()) << "the bar shows for the player's own hero";
    const char* bands[] = {"itemTitle", "icon", "orbsSlider", "reward"};
    for (size_t upper = 0; upper < std::size(bands); ++upper) {
      for (size_t lower = upper + 1; lower < std::size(bands); ++lower) {
        EXPECT_FALSE(cell.Find(bands[upper])->ScreenRect().Overlaps(cell.Find(bands[lower])->ScreenRect()))
            << bands[upper] << " over " << bands[lower];
      }
    }
    const Rect frame = cell.ScreenRect();
    const Rect count = cell.Find("reward")->ScreenRect();
    EXPECT_TRUE(frame.Contains(count.min) && frame.Contains(count.max)) << "the count stays in the frame";
    TakePicture(driver, "reward_orbs_cell_" + std::to_string(screen.x) + "x" + std::to_string(screen.y));
  }
}

// Quick rewards pop up one after the other, each at its own place, and the scene may end before the last; they only
// show what was granted when it was won. A reward without a place is not shown.
TEST_F(RewardCellsTest, QuickRewardsPopUpOneByOneEachAtItsPlace) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const int64_t gold = Me().Gold();
  SceneObject& root = Active().Root();
  const auto shown = [&] {
    std::vector<std::pair<int32_t, Vector2>> cells;
    for (const auto& cell : root.GetAllInChildren<QuickRewardCell>(Search::ActiveOnly)) {
      cells.emplace_back(cell->MyReward()->amount, cell->Object().WorldPosition());
    }
    return cells;
  };
  Task<> flying = QuickRewardCell::LoadQuickRewardsWithDelay(
      {MakeRef<PlayerReward>(RewardType::gold, 30), MakeRef<PlayerReward>(RewardType::diamond, 4)},
      {{100, 400}, {200, 400}}, &root, 1.0f);
  driver.Run(0.3);
  EXPECT_THAT(shown(), testing::ElementsAre(std::pair(30, Vector2{100, 400})));
  driver.Run(1);
  EXPECT_THAT(shown(),
              testing::UnorderedElementsAre(std::pair(30, Vector2{100, 400}), std::pair(4, Vector2{200, 400})));
  EXPECT_EQ(Me().Gold(), gold) << "showing pays nothing";

  Task<> none =
      QuickRewardCell::LoadQuickRewardsWithDelay({MakeRef<PlayerReward>(RewardType::gold, 7)}, {}, &root, 1.0f);
  driver.Run(0.3);
  EXPECT_EQ(shown().size(), 2u) << "a reward without a place is not shown";

  Task<> cut = QuickRewardCell::LoadQuickRewardsWithDelay(
      {MakeRef<PlayerReward>(RewardType::gold, 5), MakeRef<PlayerReward>(RewardType::gold, 6)},
      {{100, 300}, {200, 300}}, &root, 1.0f);
  LoadScene("KingdomScene");
  driver.Run(2);
}

// A cell that no list listens to says what it gives when tapped; one in a list leaves that to its list.
TEST_F(RewardCellsTest, ATappedCellOnItsOwnNamesItsReward) {
  StartNewPlayer();
  LoadScene("HomeScene");
  SceneObject& root = Active().Root();
  const auto alerts = [&] {
    std::vector<std::string> texts;
    for (const auto& alert : root.GetAllInChildren<QuickAlertDialog>(Search::ActiveOnly)) {
      texts.push_back(alert->Object().GetInChildren<Text>()->GetText());
    }
    return texts;
  };
  const auto diamonds = MakeRef<PlayerReward>(RewardType::diamond, 40);
  const Weak<RewardCell> alone = root.GetScene().Instantiate("rewards/reward_cell", &root)->Get<RewardCell>();
  alone->LoadReward({}, diamonds, false);
  alone->RewardCellPressed();
  EXPECT_THAT(alerts(), ElementsAre(diamonds->DisplayName()));

  const Weak<RewardCell> listened = root.GetScene().Instantiate("rewards/reward_cell", &root)->Get<RewardCell>();
  listened->LoadReward({}, diamonds, false);
  int32_t heard = 0;
  listened->onRewardPressed.Add(&*listened, [&](RewardCell&) { ++heard; });
  listened->RewardCellPressed();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(alerts().size(), 1u);
}

// A possible reward on its own names what it is, without an amount, which its range gives.
TEST_F(RewardCellsTest, ATappedRangeOnItsOwnNamesItsRewardWithoutAnAmount) {
  StartNewPlayer();
  LoadScene("HomeScene");
  SceneObject& root = Active().Root();
  const Weak<RewardCellWithRange> cell =
      root.GetScene().Instantiate("rewards/reward_range_cell", &root)->Get<RewardCellWithRange>();
  const auto tokens =
      MakeRef<PlayerReward>(RewardType::item, 1500, ConsumableItemSystem::ITEM_ID_COMMON_SUMMON_CURRENCY);
  cell->LoadReward(RewardWithRange(tokens, 1000, 2500), {}, false);
  EXPECT_EQ(TextOf(*cell, "reward"), "1.0K-2.5K");
  const std::string name = "\"" + tokens->NameWithoutQuantity() + "\"";
  ASSERT_FALSE(driver.Sees(name));
  cell->RewardCellPressed();
  driver.Run(0.1);
  EXPECT_TRUE(cell->Object().Find("tip")->Get<TooltipHandler>()->TooltipInstance());
  EXPECT_TRUE(driver.Sees(name));
}

// A badge cell on its own, as a victory shows a structure found, names its reward when tapped; one in a list that
// explains its rewards leaves that to the list.
TEST_F(RewardCellsTest, ATappedBadgeOnItsOwnNamesItsReward) {
  StartNewPlayer();
  LoadScene("HomeScene");
  SceneObject& root = Active().Root();
  const Ref<PlayerReward> inn = PlayerReward::PlayerStructureReward(OverworldObject::Inn);
  const Weak<RewardPreviewCell> cell =
      root.GetScene().Instantiate("rewards/reward_badge_cell", &root)->Get<RewardPreviewCell>();
  cell->LoadReward(inn, "New Inn");
  const std::string name = "\"" + inn->NameWithoutQuantity() + "\"";
  ASSERT_FALSE(driver.Sees(name));
  cell->RewardCellPressed();
  driver.Run(0.1);
  EXPECT_TRUE(driver.Sees(name));
  TakePicture(driver, "reward_badge_tooltip");

  const Weak<RewardPreviewCell> listed =
      root.GetScene().Instantiate("rewards/reward_badge_cell", &root)->Get<RewardPreviewCell>();
  listed->LoadReward(MakeRef<PlayerReward>(RewardType::diamond, 40), "Today");
  int32_t heard = 0;
  listed->onRewardPressed.Add(&*listed, [&](RewardCell&) { ++heard; });
  listed->RewardCellPressed();
  driver.Run(0.1);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(listed->Object().Find("tip")->Get<TooltipHandler>()->TooltipInstance());
}

// The badge beside a hero shows its class and level, and with no hero, or a class without a picture, neither.
TEST_F(RewardCellsTest, AClassBadgeShowsNothingWithoutAHero) {
  StartNewPlayer();
  LoadScene("HomeScene");
  SceneObject& root = Active().Root();
  const Weak<CharacterClassAndLevelIcon> badge =
      root.GetScene().Instantiate("theme/class_and_level", &root)->Get<CharacterClassAndLevelIcon>();
  SceneObject& icon = *badge->Object().Find("icon");
  SceneObject& level = *badge->Object().Find("level");
  const Ref<Character> hero = Me().AllCharacters().front();
  badge->UpdateIcon(hero);
  EXPECT_TRUE(icon.IsActiveSelf());
  EXPECT_TRUE(level.IsActiveSelf());
  EXPECT_EQ(level.Get<Text>()->GetText(), std::to_string(hero->DisplayLevel()));
  badge->UpdateIcon(nullptr);
  EXPECT_FALSE(icon.IsActiveSelf());
  EXPECT_FALSE(level.IsActiveSelf());
  badge->SetIcon(0);
  EXPECT_FALSE(icon.IsActiveSelf()) << "the first place of the class pictures is empty";
}

}  // namespace
}  // namespace velmora
