/*
 * Takes treasury chests from being won or bought to being opened. PlayerChestManager holds them in
 * numbered slots and decides which may start unlocking, while PlayerChestHelper opens them early
 * for keys and diamonds and asks the player through IChestScreens. The fixture replaces those
 * screens with a fake that records the question, so a test plays the player by calling accept.
 * Chests from the shop panel go through ShopChests::Buy instead, which opens them at once.
 */
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/player_test.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/treasury/i_chest_screens.h"
#include "game/shop/treasury/player_chest_helper.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/treasury/shop_chests.h"
#include "game/shop/treasury/treasury_configuration.h"
#include "support/fakes/fake_device_notifications_helper.h"

namespace velmora {
namespace {

using enum ObjectRarity;

// Both questions end up in the same price and accept, so a later question overwrites an earlier
// one. Calling accept before any question throws std::bad_function_call.
struct FakeChestScreens : IChestScreens {
  void PresentChestOpened(PlayerRewards rewards, Ref<PlayerChest>, const std::string&) override { shown = rewards; }
  void AskToBuyMissingKeys(int32_t diamonds, std::function<void()> onPaid) override {
    price = diamonds;
    accept = onPaid;
  }
  void AskToOpenWithDiamonds(int32_t diamonds, const std::string&, std::function<void()> onPaid) override {
    AskToBuyMissingKeys(diamonds, onPaid);
  }

  PlayerRewards shown;
  int32_t price = 0;
  std::function<void()> accept;
};

class TreasuryTest : public PlayerTest {
 protected:
  PlayerChestManager& Treasury() { return Get<PlayerChestManager>(); }
  static Ref<PlayerChest> Chest(ObjectRarity rarity) { return MakeRef<PlayerChest>(rarity, 1, ChestFaction::All); }
  int32_t Keys() { return Me().ItemAmount(ItemType::InstantItem, 501); }

  // Declared before helper, so the fake screens are in place by the time the helper is
  // constructed.
  FakeChestScreens& screens = Replace<IChestScreens, FakeChestScreens>();
  PlayerChestHelper helper;
};

TEST_F(TreasuryTest, HoldsFourChestsAndUnlocksOneAtATime) {
  for (int won = 0; won < 4; ++won) Treasury().AddWonChest(Chest(Legendary));
  // All four chests were handed in as Legendary, yet slot 1 holds an Uncommon one: AddWonChest may
  // put in a chest of another rarity than the one given.
  EXPECT_EQ(Treasury().GetChest(1)->Chest()->rarity, Uncommon);
  EXPECT_EQ(Treasury().GetBestChest(), Treasury().GetChest(2));
  // The fifth chest finds no room: what AddWonChest returns for it cannot start unlocking, and the
  // count stays at four.
  EXPECT_FALSE(Treasury().CanStartUnlockChest(Treasury().AddWonChest(Chest(Rare))));
  EXPECT_EQ(Treasury().ChestCount(), 4);

  Treasury().GetChest(0)->StartUnlocking();
  EXPECT_FALSE(Treasury().CanStartUnlockChest(Treasury().GetChest(2)));
  // An hour is enough for slot 0 to finish, which frees the treasury to unlock slot 2.
  clock.Advance(TimeSpan::FromHours(1));
  EXPECT_TRUE(Treasury().CanStartUnlockChest(Treasury().GetChest(2)));
  Treasury().GetChest(2)->StartUnlocking();
  EXPECT_EQ(Treasury().GetBestChest(), Treasury().GetChest(0));
}

TEST_F(TreasuryTest, KeysAreTakenOnlyWhenTheRestHasBeenPaid) {
  const Ref<UnlockableChest> chest = Treasury().AddChest(Chest(Rare));
  // Captures the chest and the helper by reference, so it may run only while this test's body
  // does.
  const auto open = [&] { helper.OpenUnlockableChest(chest, "Treasury"); };
  // A reference to the fake's own list, so each later size() sees what was scheduled or cancelled
  // in between.
  const auto& notifications = Get<FakeDeviceNotificationsHelper>().scheduled;
  Me().AddItemToInventory(ItemType::InstantItem, 501, 3);
  const size_t others = notifications.size();
  chest->StartUnlocking();
  helper.RegisterChestUnlockNotification(*chest);
  EXPECT_EQ(notifications.size(), others + 2);

  // Three keys do not cover the chest, so the helper asks for 8 diamonds for the rest. The keys
  // must stay until accept runs, or a player who declines would lose them.
  helper.AttemptOpenChestWithKeys(*chest, open, open);
  EXPECT_EQ(screens.price, 8);
  EXPECT_EQ(Keys(), 3);
  screens.accept();
  EXPECT_EQ(Keys(), 0);
  EXPECT_EQ(screens.shown.size(), 2u);
  EXPECT_EQ(Treasury().ChestCount(), 0);
  // Opening the chest early also withdraws its two notifications, leaving those scheduled before
  // it.
  EXPECT_EQ(notifications.size(), others);
}

// The chest panel's chests are counted as bought and opened at the treasury's faction and the player's chest level
// there: the free common one and a paid epic one.
TEST_F(TreasuryTest, AShopChestIsCountedThenOpenedAtTheTreasurysFactionAndLevel) {
  if (!Me().Data().treasuryData) Me().Data().treasuryData = MakeRef<PlayerTreasuryData>();
  Me().Data().treasuryData->SetActiveFaction(ChestFaction::Forest);
  const int32_t level = Me().ChestLevelsManager()->ChestLevelAndTotalXp(ChestFaction::Forest).first;
  DefineItem(ItemType::Chest, TreasuryConfiguration::COMMON_CHEST_ID, 1)->rarity = Common;
  DefineItem(ItemType::Chest, TreasuryConfiguration::EPIC_CHEST_ID, 1)->rarity = Epic;
  const std::vector<Ref<PlayerFortItemData>> items = TreasuryConfiguration::REGULAR_ITEMS();
  for (const auto& [index, rarity, free] : {std::tuple{0, Common, true}, std::tuple{1, Epic, false}}) {
    PlayerFortItemData& item = *items.at(index);
    const ShopChests::Opened opened = ShopChests::Buy(Me(), item);
    EXPECT_EQ(item.TimesPurchased(), 1) << index;
    // An ASSERT, since the lines below dereference the chest.
    ASSERT_TRUE(opened.chest) << index;
    EXPECT_EQ(opened.chest->rarity, rarity) << index;
    EXPECT_EQ(opened.chest->type, ChestFaction::Forest) << index;
    EXPECT_EQ(opened.chest->level, level) << index;
    EXPECT_EQ(opened.isFreeChest, free) << index;
    EXPECT_THAT(opened.rewards, testing::Not(testing::IsEmpty())) << index;
  }
}

}  // namespace
}  // namespace velmora
