/*
 * Checks that AdvertChest::Open pays out a chest item and refuses an item of another type. One
 * item is passed twice, with its type alone changed from Energy to Chest, so the different outcome
 * can come only from the type.
 */
#include "game/shop/shop/advert_chest.h"

#include "game/data/enums/object_rarity.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class AdvertChestTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Session().StartNewGame();
  }

  FakeSession& Session() { return Get<FakeSession>(); }
  Player& Me() { return *Session().LocalPlayer(); }
};

TEST_F(AdvertChestTest, AChestItemIsOpenedPresentedAndSavedAndAnyOtherGivesNothing) {
  VictoryPresentation presentation;
  ConsumableItemData item;
  item.rarity = ObjectRarity::Common;
  item.value = 3;
  item.type = PurchaseableItemTypes::Energy;
  // Copied before the first call, so both later checks count from here: the refused Energy item
  // must add 0 and the opened chest exactly 1.
  const int saves = Session().urgentSaveRequests;

  EXPECT_FALSE(AdvertChest::Open(Me(), item, presentation, Session()));
  EXPECT_FALSE(presentation.IsPlaying());
  EXPECT_FALSE(Me().HasUncollectedRewards());
  EXPECT_EQ(Session().urgentSaveRequests, saves);

  item.type = PurchaseableItemTypes::Chest;
  EXPECT_TRUE(AdvertChest::Open(Me(), item, presentation, Session()));
  EXPECT_EQ(presentation.AnimationType(), VictoryAnimationType::ChestOpen);
  // The subtitle is built from rarity Common and value 3.
  EXPECT_EQ(presentation.GetLayout().subtitle, "Common chest level 3 found!");
  EXPECT_TRUE(Me().HasUncollectedRewards()) << "kept as earned until collected";
  EXPECT_EQ(Session().urgentSaveRequests, saves + 1);
}

}  // namespace
}  // namespace velmora
