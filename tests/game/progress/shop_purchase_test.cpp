/*
 * Checks what a completed shop purchase does to the item's sale and to the daily orb pack quest.
 * Three purchases run in one game: an evo pack with and without a sale, and a chest on sale.
 */
#include "game/shop/shop/shop_purchase.h"
#include "game/player/items/consumable_item_data.h"
#include "game/progress/progress_test.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/shop/live_sale_data.h"

namespace velmora {
namespace {

// An item of the shop whose sale, if any, is its own.
struct ShopItem : ConsumableItemData {
  Ref<SaleData> sale;
  Ref<SaleData> Sale() const override { return sale; }
};

class ShopPurchaseTest : public ProgressTest {
 protected:
  // Defined in the constructor, so that the quest is there before SetUp starts the game.
  ShopPurchaseTest() { DefineQuest(Quests::PurchaseOrbPack, SideQuestType::DailyTemplate, {5}); }

  void SetUp() override {
    ProgressTest::SetUp();
    Session().StartNewGame();
  }

  int32_t OrbPacksCounted() { return Counted(Quests::PurchaseOrbPack, SideQuestType::DailyTemplate); }
};

TEST_F(ShopPurchaseTest, ABoughtItemUsesUpItsSaleAndOnlyAnOrbPackCountsForTheQuests) {
  struct Case {
    PurchaseableItemTypes type;
    bool onSale;
    int32_t orbPacks;
  };
  for (const Case c : {Case{PurchaseableItemTypes::EvoPack, true, 1}, Case{PurchaseableItemTypes::EvoPack, false, 1},
                       Case{PurchaseableItemTypes::Chest, true, 0}}) {
    const std::string name = std::string(ToString(c.type)) + (c.onSale ? " on sale" : "");
    ShopItem item;
    item.type = c.type;
    item.value = 30;
    if (c.onSale) item.sale = MakeRef<SaleData>(SaleData{"", c.type, SaleType::DoubleOrbs, 2, 0, 0, 0});
    // The counter keeps growing over the cases, so each is judged by the difference: 1 for an evo
    // pack, 0 for a chest.
    const int32_t before = OrbPacksCounted();

    ShopPurchase::Completed(LocalPlayer(), item);

    EXPECT_EQ(OrbPacksCounted() - before, c.orbPacks) << name;
    if (c.onSale) EXPECT_EQ(item.sale->used, 1) << name;
  }
}

}  // namespace
}  // namespace velmora
