#include "game/shop/shop/shop_catalogue.h"
#include "game/player/player_test.h"

namespace velmora {
namespace {

// An item paid for with another item of the inventory, as the tomes exchange sells them.
struct ItemPricedItem : ConsumableItemData {
  PurchaseCurrency Currency() const override { return PurchaseCurrency::ConsumableItem; }
};

class ShopCatalogueTest : public PlayerTest {};

TEST_F(ShopCatalogueTest, OnlyGoldAndDiamondPricesAreSoldByTheDozen) {
  struct Case {
    ItemType type;
    bool isKept;
    bool expected;
  };
  for (const auto& [type, isKept, expected] : std::vector<Case>{
           {ItemType::ResetSkills, true, true},  // gold
           {ItemType::XP, true, true},           // diamonds
           {ItemType::ConvertDiamonds, false, true},
           {ItemType::InstantItem, true, false},
           {ItemType::TileItem, true, false},  // the building's own count sets it
           {ItemType::Chest, false, false},
       }) {
    const Ref<ConsumableItemData> item = DefineItem(type, 700 + static_cast<int32_t>(type), 1, isKept);
    EXPECT_EQ(ShopCatalogue::AllowsAmountChoice(*item), expected) << ToString(type);
  }
  // One price is charged for an item-priced item whatever the amount, so more than one would be given for free.
  ItemPricedItem tome;
  tome.type = ItemType::Tome;
  tome.inventoryItem = true;
  EXPECT_FALSE(ShopCatalogue::AllowsAmountChoice(tome));
}

TEST_F(ShopCatalogueTest, TheMostThatTheBalanceOfTheItemsOwnCurrencyPaysFor) {
  const Ref<ConsumableItemData> stone = DefineItem(ItemType::ResetSkills, 801, 1);
  const int32_t price = stone->Price();
  ASSERT_GT(price, 0);
  Me().AddGold(price * 9 + price / 2);
  Me().AddDiamonds(100000);
  EXPECT_EQ(ShopCatalogue::MaxAmount(Me(), *stone), static_cast<int32_t>(Me().Gold() / price))
      << "gold pays for gold prices, whatever the diamonds";
  EXPECT_GE(ShopCatalogue::MaxAmount(Me(), *stone), 9);
}

TEST_F(ShopCatalogueTest, TheItemsSectionListsInstantPacksFirst) {
  const auto scroll = DefineItem(ItemType::XP, 901, 10);
  const auto pack = DefineItem(ItemType::InstantItem, 902, 1);
  const auto gold = DefineItem(ItemType::ConvertDiamonds, 903, 1000, false);
  const ShopCatalogue::Items section = ShopCatalogue::SectionItems({scroll, gold, pack}, ShopPanelTypes::Items);
  ASSERT_EQ(section.size(), 2u);
  EXPECT_EQ(section[0], pack);
  EXPECT_EQ(section[1], scroll);
  EXPECT_EQ(ShopCatalogue::AddedValueRibbon(10, 5), "x2");
  EXPECT_EQ(ShopCatalogue::AddedValueRibbon(15, 10), "+50%");
  EXPECT_EQ(ShopCatalogue::AddedValueRibbon(10, 10), "");
}

}  // namespace
}  // namespace velmora
