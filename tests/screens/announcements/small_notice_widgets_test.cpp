/*
 * Shows small notice widgets one at a time, without a scene around them, and checks what they
 * display after each call. SmallNoticeWidgetsTest starts a player and loads sprites by address, so
 * a widget's picture can be compared with the one expected. Later tests cover the stats dialog,
 * the strip of rewards and the view model for a chest's odds, which is built from fixed numbers
 * and needs no widget.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/controls/text_input.h"
#include "engine/view.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class SmallNoticeWidgetsTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  SpriteRef Sprite(const std::string& address) const { return driver.GetEngine().GetAssets().LoadSprite(address); }
};

TEST_F(SmallNoticeWidgetsTest, AnUrgentMarkTakesThePlaceOfABadgesText) {
  SceneObject& shown = *driver.Show("ui/notifications/notification_badge");
  auto& badge = *shown.Get<StandardNotificationVisuals>();
  auto& background = *shown.Find("badgeBackground")->Get<Image>();
  auto& text = *shown.Find("badgeBackground/badgeText")->Get<Text>();

  // The second argument says whether the badge is shown: with true the text appears on green, with
  // false the whole badge goes.
  badge.SetLowPriorityNotification("3", true);
  EXPECT_TRUE(background.IsActiveSelf());
  EXPECT_EQ(text.GetText(), "3");
  EXPECT_EQ(background.GetSprite(), Sprite("ui/badge@ui_green"));

  badge.SetHighPriorityNotification(true);
  EXPECT_TRUE(background.IsActiveSelf());
  // The text still holds "3" from before, so it has to be hidden, or the urgent mark would show an
  // outdated number.
  EXPECT_FALSE(text.IsActiveSelf());
  EXPECT_EQ(background.GetSprite(), Sprite("ui/badge@ui_red"));

  // Turning the ordinary notice off hides the background even though the urgent mark was the last
  // thing shown.
  badge.SetLowPriorityNotification("3", false);
  EXPECT_FALSE(background.IsActiveSelf());
}

TEST_F(SmallNoticeWidgetsTest, TheInputBoxHandsOverWhatWasTypedEvenNothingAndCloses) {
  SceneObject& shown = *driver.Show("ui/notifications/input_box");
  auto& box = *shown.GetInChildren<CharacterInputBox>();
  std::vector<std::string> confirmed;
  int closed = 0;
  // "Wren" is only a hint in the empty field. It is seen on screen, but confirming without typing
  // hands over an empty text, not the hint.
  box.Init(
      "Set hero name:", "Wren", [&](std::string text) { confirmed.push_back(std::move(text)); }, [&] { ++closed; });
  box.Show();
  driver.Wait("\"Set hero name:\"");
  EXPECT_TRUE(driver.Sees("\"Wren\""));
  TakePicture(driver, "input_box");
  driver.Tap("\"Confirm\"");
  driver.Run(0.5);
  EXPECT_THAT(confirmed, testing::ElementsAre(""));
  // Confirming runs both callbacks, cancelling only the second. That is why the counts below end
  // at one confirmed and two closed.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(GetContainer().Resolve<IScreensStackManager>().IsEmpty());

  // The box can be shown again without another Init; its title and callbacks are kept.
  box.Show();
  driver.Wait("\"Set hero name:\"");
  driver.Tap("\"Cancel\"");
  driver.Run(0.5);
  EXPECT_EQ(confirmed.size(), 1u) << "cancelling confirms nothing";
  EXPECT_EQ(closed, 2);
}

TEST_F(SmallNoticeWidgetsTest, AFloatingRewardStoppedMidSwitchComesBackWhole) {
  SceneObject& shown = *driver.Show("ui/notifications/floating_reward");
  auto& reward = *shown.Get<FloatingReward>();
  auto& main = *shown.Find("rewardImage")->Get<Image>();
  // Taken before Initialize, while no animation can have moved the image yet.
  const Vector2 start = main.Object().LocalPosition();
  reward.Initialize(Sprite("icons/currencies/gold"));
  driver.Run(0.5);
  reward.ChangeSprite(Sprite("icons/currencies/diamond"));
  // A tenth of a second stops in the middle of the switch: the first image already has the new
  // sprite, and the second still shows the old one.
  driver.Run(0.1);
  EXPECT_EQ(main.GetSprite(), Sprite("icons/currencies/diamond"));
  EXPECT_EQ(shown.Find("rewardImage2")->Get<Image>()->GetSprite(), Sprite("icons/currencies/gold"));

  // Position, scale and alpha are set wrong by hand, so the result does not depend on how far the
  // animation got. Deactivating the object must then restore all three and hide the second image,
  // or the widget would come back half faded and out of place.
  main.Object().SetLocalPosition(start + Vector2{30, 40});
  main.Object().SetScale(0.5f);
  main.SetColor(Color(1, 1, 1, 0.2f));
  shown.SetActive(false);
  EXPECT_EQ(main.Object().LocalPosition(), start);
  EXPECT_FLOAT_EQ(main.GetColor().a, 1);
  EXPECT_EQ(main.Object().Scale(), Vector2(1, 1));
  EXPECT_FALSE(shown.Find("rewardImage2")->IsActiveSelf());
}

}  // namespace
}  // namespace velmora

#include "game/rewards/records/player_reward.h"
#include "screens/ui/notifications/simple_rewards_display_view.h"
#include "screens/ui/notifications/stats_dialog.h"

namespace velmora {
namespace {

TEST_F(SmallNoticeWidgetsTest, AStatsDialogListsItsRowsAndHidesAnEmptyDescription) {
  // The empty third argument is the description; each row gives an icon, a value and a label.
  const auto dialog = StatsDialog::LoadDialog(
      "Iron Resolve", Sprite("icons/symbols/shield"), "",
      {{Sprite("icons/symbols/heart"), "+120", "Health"}, {Sprite("icons/symbols/sword"), "+15", "Strength"}});
  ASSERT_TRUE(dialog);
  driver.Wait("\"Iron Resolve\"");
  EXPECT_TRUE(driver.Sees("\"Health\""));
  EXPECT_TRUE(driver.Sees("\"+15\""));
  // Looks at the object's own active flag, so the text must be switched off itself and not merely
  // be blank.
  EXPECT_FALSE(dialog->Object().Find("window/dialogText")->IsActiveSelf());
  driver.Run(1);
  TakePicture(driver, "stats_dialog");
}

TEST_F(SmallNoticeWidgetsTest, ARewardStripIsMadeAfreshForEachListAndShowsLateIcons) {
  SceneObject& shown = *driver.Show("ui/notifications/simple_rewards");
  auto& strip = *shown.Get<SimpleRewardsDisplayView>();
  strip.LoadRewards({MakeRef<PlayerReward>(RewardType::gold, 100), MakeRef<PlayerReward>(RewardType::diamond, 5)});
  EXPECT_EQ(strip.Cells().size(), 2u);
  // A new list replaces the old cells: after two rewards and then one there must be one cell, not
  // three.
  strip.LoadRewards({MakeRef<PlayerReward>(RewardType::gold, 300)});
  // Gives the removed cells time to leave the scene before the children are counted.
  driver.Run(0.1);
  ASSERT_EQ(strip.Cells().size(), 1u);
  EXPECT_EQ(shown.Children().size(), 1u);
  // An empty list is valid and leaves the strip without cells.
  strip.LoadRewards({});
  EXPECT_TRUE(strip.Cells().empty());

  strip.LoadRewards({MakeRef<PlayerReward>(RewardType::gold, 100)});
  const auto cell = strip.Cells().front();
  // The sprite arrives after the cell was built and must reach the image without loading the list
  // again.
  cell->SpriteProvider().SetSprite(Sprite("icons/currencies/diamond"));
  EXPECT_EQ(cell->Object().Find("rewardImage")->Get<Image>()->GetSprite(), Sprite("icons/currencies/diamond"));
}

}  // namespace
}  // namespace velmora

#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"
#include "game/save/chests/player_chest.h"
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"

namespace velmora {
namespace {

// A chest's odds, as the rules would give them.
class FixedChestStats : public IChestRewardsStatsProvider {
 public:
  ObjectRarity ChestRarity() const override { return ObjectRarity::Rare; }
  GenericChestItemStats GoldStats() const override { return {.range = {100, 400}, .chance = 1}; }
  GenericChestItemStats XpStats() const override { return {.range = {1, 3}, .chance = 0.5f, .itemId = xpItemId}; }
  std::optional<GenericChestItemStats> DiamondsItemStats() const override { return diamonds; }
  // Returns a reference to the member, so the stats object must live as long as anyone reads the
  // list.
  const std::vector<std::vector<GenericChestItemStats>>& EvolutionItems() const override { return orbs; }

  int32_t xpItemId = 0;
  // Empty unless a test sets it, which stands for a chest without diamonds.
  std::optional<GenericChestItemStats> diamonds;
  std::vector<std::vector<GenericChestItemStats>> orbs;
};

TEST_F(SmallNoticeWidgetsTest, AChestsOddsListItsGoldExperienceDiamondsAndEachOrbSlot) {
  const Ref<ConsumableItemData> xpItem = DataLoader::GetConsumbaleItems().front();
  FixedChestStats stats;
  stats.xpItemId = xpItem->itemID;
  // Three slots: one with a single kind of orb, one with two and one with none, so the order of
  // slots and the empty case are both covered.
  stats.orbs = {{{.range = {1, 2}, .rarity = ObjectRarity::Epic, .chance = 0.1f}},
                {{.range = {2, 4}, .rarity = ObjectRarity::Rare, .chance = 0.3f},
                 {.range = {1, 1}, .rarity = ObjectRarity::Legendary, .chance = 0.01f}},
                {}};
  const PlayerChest chest(ObjectRarity::Rare, 7, ChestFaction::All);

  const ChestStatsDialogViewModel withoutDiamonds(chest, stats);
  EXPECT_EQ(withoutDiamonds.titleText, "Chest Info");
  EXPECT_EQ(withoutDiamonds.imageTopText, "Rare");
  EXPECT_EQ(withoutDiamonds.imageLowerText, "Level 7");
  ASSERT_EQ(withoutDiamonds.singleItemViewModels.size(), 2u);
  EXPECT_EQ(withoutDiamonds.singleItemViewModels[0].description, "Gold");
  EXPECT_EQ(withoutDiamonds.singleItemViewModels[0].range, std::pair(100, 400));
  EXPECT_EQ(withoutDiamonds.singleItemViewModels[1].description, "XP");
  // The stats count items, while the dialog counts experience, so both ends are multiplied by the
  // item's value. With an item worth 50, a range of 1 to 3 reads as 50 to 150.
  EXPECT_EQ(withoutDiamonds.singleItemViewModels[1].range, std::pair(xpItem->value, 3 * xpItem->value));
  ASSERT_EQ(withoutDiamonds.multiItemsViewModels.size(), 3u) << "one list for each slot, in order";
  EXPECT_EQ(withoutDiamonds.multiItemsViewModels[0][0].description, "Epic Orbs");
  EXPECT_EQ(withoutDiamonds.multiItemsViewModels[1][1].description, "Legendary Orbs");
  // A slot without orbs keeps its place as an empty list, so the positions still match the slots.
  EXPECT_TRUE(withoutDiamonds.multiItemsViewModels[2].empty());

  // The same stats now have diamonds, so a new model gets a third entry after gold and experience,
  // with the chance passed through unchanged.
  stats.diamonds = GenericChestItemStats{.range = {5, 10}, .chance = 0.2f};
  const ChestStatsDialogViewModel withDiamonds(chest, stats);
  ASSERT_EQ(withDiamonds.singleItemViewModels.size(), 3u);
  EXPECT_EQ(withDiamonds.singleItemViewModels[2].description, "Diamonds");
  EXPECT_FLOAT_EQ(withDiamonds.singleItemViewModels[2].chance, 0.2f);
}

}  // namespace
}  // namespace velmora
