/*
 * Checks the chest preview dialog in its two uses: opened from a treasury cell, and shown directly
 * for a chest just won. Which groups of buttons appear depends on the treasury's state, namely
 * whether another chest is unlocking and whether a slot is free, so tests arrange the chests
 * before the preview opens. Chests fill the cells in the order they are added, and tests keep the
 * returned reference to see what a tap did to that very chest. For a won chest the outcome comes
 * back through a callback, whose calls are collected in a vector.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "screens/ui/dialogs/chest_open_preview_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using Groups = ChestOpenPreviewDialog::ComponentGroups;

class ChestOpenPreviewTest : public ScreenTest {
 protected:
  // The lessons are passed before the scene loads, so that none of them starts playing in it.
  void SetUp() override {
    StartNewPlayer();
    // Past the lessons of the first stage and of the treasury, which keep the back key while they play.
    PassLessons({TutorialType::Stage, TutorialType::Treasury1, TutorialType::Treasury2});
    LoadScene("HomeScene");
  }
  PlayerChestManager& Chests() const { return GetContainer().Resolve<PlayerChestManager>(); }
  // The level is fixed at 3, as these tests vary rarity and faction. With ChestFaction::All the
  // preview's title names the rarity alone, as in \"Rare Chest\".
  Ref<UnlockableChest> Add(ObjectRarity rarity, ChestFaction faction = ChestFaction::All) {
    return Chests().AddChest(MakeRef<PlayerChest>(rarity, 3, faction));
  }
  ChestOpenPreviewDialog& Preview() const {
    // Includes inactive objects because the tests of won chests take the dialog before it has been
    // shown and open it themselves.
    const auto found = driver.GetEngine().Scenes().FindFirst<ChestOpenPreviewDialog>(Search::IncludeInactive);
    EXPECT_TRUE(found);
    return *found;
  }
  // Slots count from 0 in the order of adding. The wildcard accepts a chest of any name, and the
  // runs after each wait give the windows time to settle before the next tap or check.
  void TapCell(int32_t slot) {
    MapScreensManager::Instance()->ShowTreasury();
    driver.Wait("\"Treasury\"");
    driver.Run(0.5);
    driver.Tap("slot" + std::to_string(slot) + "/cell");
    driver.Wait("\"*Chest\"");
    driver.Run(0.5);
  }
  bool Shown(Groups group) const { return Preview().Group(group)->IsActive(); }
};

TEST_F(ChestOpenPreviewTest, AChestInAFreeTreasuryOffersItsTimerAndKeys) {
  const Ref<UnlockableChest> chest = Add(ObjectRarity::Legendary, ChestFaction::Forest);
  TapCell(0);
  EXPECT_TRUE(driver.Sees("\"Legendary Forest Chest\""));
  driver.Run(0.5);
  TakePicture(driver, "chest_preview");
  EXPECT_TRUE(Shown(Groups::StartUnlock));
  EXPECT_TRUE(driver.Sees("\"* hours\"")) << "the unlock time, read once";
  EXPECT_TRUE(Shown(Groups::InstantOpenChest));
  EXPECT_FALSE(Preview().Group(Groups::InstantOpenChest)->IsSecondaryButtonActive()) << "no diamonds offered";
  EXPECT_FALSE(Preview().IsTreasuryFull());
  EXPECT_FALSE(driver.Sees("\"TAP TO COLLECT\"")) << "only for a chest just won";

  driver.Tap("startButton");
  // Starting the timer closes the preview by itself, while the chest stays in the treasury, hence
  // the count of 1 below.
  driver.Gone("\"Legendary Forest Chest\"");
  EXPECT_TRUE(chest->IsUnlocking());
  EXPECT_EQ(Chests().ChestCount(), 1);
}

TEST_F(ChestOpenPreviewTest, WhileAnotherUnlocksTheChestOpensWithKeysOrDiamonds) {
  // Occupies the treasury's unlocking, so the rare chest in slot 1 cannot start its own timer and
  // is offered for keys or diamonds instead.
  Add(ObjectRarity::Common)->StartUnlocking();
  const Ref<UnlockableChest> waiting = Add(ObjectRarity::Rare);
  TapCell(1);
  EXPECT_TRUE(driver.Sees("\"Rare Chest\"")) << "no faction in the name";
  EXPECT_FALSE(Shown(Groups::StartUnlock));
  EXPECT_TRUE(Preview().Group(Groups::InstantOpenChest)->IsSecondaryButtonActive());
  EXPECT_TRUE(driver.Sees("diamondsButton"));

  // Gives exactly the price, so the balance of 0 checked after the tap proves that the full number
  // of keys was taken and no more.
  Me().AddItemToInventory(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                          waiting->GetKeysToUnlock());
  driver.Tap("keysButton");
  driver.Gone("\"Rare Chest\"");
  EXPECT_EQ(Chests().ChestCount(), 1) << "the rare one was opened";
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID), 0);
  auto& provider = GetContainer().Resolve<IVictoryAnimationManagerProvider>();
  ASSERT_TRUE(provider.Get().IsOk());
  EXPECT_TRUE(provider.Get().Value()->IsPlaying());
}

// While it shows, the preview brings the top bar with its keys in front of everything; once it has gone, by its keys or
// by its close, the bar goes back to the treasury's and no longer stands over its close button.
TEST_F(ChestOpenPreviewTest, ItsKeysLeaveTheTopBarWithItAndTheTreasuryClosesAgain) {
  Add(ObjectRarity::Common)->StartUnlocking();
  const Ref<UnlockableChest> first = Add(ObjectRarity::Rare);
  // A third chest in slot 2 gives the test a second preview to open, this time left by its close
  // button rather than by its keys.
  Add(ObjectRarity::Uncommon);
  const auto keyShown = [this] { return driver.Sees("topPanel/Node/ltr/Key"); };
  TapCell(1);
  EXPECT_TRUE(keyShown());
  Me().AddItemToInventory(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                          first->GetKeysToUnlock());
  driver.Tap("keysButton");
  driver.Gone("\"Rare Chest\"");
  // The presentation of the opened chest has to be played through to its end before the cells can
  // be tapped again and the top bar judged.
  driver.Wait("\"Tap to open\"");
  driver.Tap("\"Tap to open\"");
  driver.Wait("\"Tap to collect\"");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  driver.Run(1);
  EXPECT_FALSE(keyShown());

  // The uncommon chest is still in slot 2 although slot 1 has been emptied: cells do not close up
  // while the treasury stays open.
  driver.Tap("slot2/cell");
  driver.Wait("\"Uncommon Chest\"");
  driver.Run(0.5);
  EXPECT_TRUE(keyShown());
  driver.Tap("chestPreview/window/closeButton");
  driver.Gone("\"Uncommon Chest\"");
  driver.Run(0.5);
  EXPECT_FALSE(keyShown());
  // This tap is the real proof that the bar has gone back, since a bar still in front would cover
  // the button.
  driver.Tap("treasury/window/closeButton");
  driver.Gone("treasury/window");
}

TEST_F(ChestOpenPreviewTest, AWonChestWithNoRoomIsGivenUpOnlyWhenThePlayerConfirms) {
  // Four chests fill every slot. The won chest is then made directly and not through the manager,
  // so it belongs to no slot when the preview shows it.
  for (int i = 0; i < 4; ++i) Add(ObjectRarity::Common);
  const Ref<UnlockableChest> won =
      MakeRef<UnlockableChest>(MakeRef<PlayerChest>(ObjectRarity::Epic, 2, ChestFaction::All));
  std::vector<bool> results;
  // The callback writes to the local vector, which must therefore outlive the dialog's answer. An
  // empty vector means that the preview has not ended yet.
  Preview().ShowWithUnlockableChest(won, [&](bool opened) { results.push_back(opened); }, "Victory", true, "Victory");
  driver.Wait("\"Epic Chest\"");
  EXPECT_TRUE(Preview().IsTreasuryFull());
  EXPECT_TRUE(Shown(Groups::TreasuryFull));
  EXPECT_FALSE(Preview().Group(Groups::InstantOpenChest)->IsMainButtonActive()) << "its header is hidden";
  EXPECT_FALSE(driver.Sees("\"TAP TO COLLECT\""));

  // Back does not close this preview but asks first, because closing it would lose the chest.
  driver.Back();
  driver.Wait("\"*give up this chest?\"");
  driver.Tap("\"BACK\"");
  driver.Gone("\"*give up this chest?\"");
  EXPECT_TRUE(driver.Sees("\"Epic Chest\"")) << "cancelling keeps the preview";
  EXPECT_TRUE(results.empty());

  driver.Back();
  driver.Tap("\"GIVE UP\"");
  driver.Gone("\"Epic Chest\"");
  // One single false: the callback ran once, for the second answer, and reported a chest that was
  // not opened.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Chests().ChestCount(), 4);
}

TEST_F(ChestOpenPreviewTest, ANewChestThatFitsIsMovedToTheTreasuryOnClose) {
  // Unlike the chest of the full treasury, this one already has its slot before the preview opens,
  // so closing needs no confirmation.
  const Ref<UnlockableChest> won = Add(ObjectRarity::Uncommon, ChestFaction::Midlands);
  std::vector<bool> results;
  Preview().ShowWithUnlockableChest(won, [&](bool opened) { results.push_back(opened); }, "Victory", true, "Victory");
  driver.Wait("\"TAP TO COLLECT\"");
  EXPECT_TRUE(driver.Sees("chestLevel"));
  driver.Back();
  driver.Gone("\"TAP TO COLLECT\"");
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(won->HasStartedUnlocking());
  // Still 1 after closing: the chest keeps the slot it had and is not added a second time.
  EXPECT_EQ(Chests().ChestCount(), 1);
}

}  // namespace
}  // namespace velmora
