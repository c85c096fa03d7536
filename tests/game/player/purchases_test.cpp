/*
 * Covers buying, refunding and using items, and the balances and inventory behind them. Purchases
 * go through the item or GoldSystem, while ConsumableItemSystem decides which items a hero can use
 * and how many are needed. Invalid amounts are expected to leave the save untouched, which several
 * tests prove by comparing its whole JSON before and after. Expected errors are collected with
 * TakeErrors.
 */
#include "core/json/archive.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_system.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/shops/player_fort_item_data.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

class PurchasesTest : public PlayerTest {
 protected:
  static Ref<ConsumableItemData> Item(ItemType type, int32_t id) {
    return DataLoader::GetAnyInventoryItemData(type, id);
  }

  // Reduces item stacks to pairs of id and amount, in their stored order, so that the order is
  // compared too.
  static std::vector<std::pair<int32_t, int32_t>> Stacks(const ConsumableItemSystem::ItemsUsage& usage) {
    return Select(usage.items, [](const auto& item) { return std::pair(item->itemID, item->itemAmount); });
  }
};

using testing::Pair;

TEST_F(PurchasesTest, GoldHasAFloorAndDiamondsDoNot) {
  Me().SpendGold(5, "test");
  // Read after the gold is spent, so the one extra urgent save belongs to the diamonds.
  const int urgentSaves = Session().urgentSaveRequests;
  Me().SpendDiamonds(5, "test");

  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(Me().Diamonds(), -5);
  EXPECT_EQ(Session().urgentSaveRequests, urgentSaves + 1);
}

TEST_F(PurchasesTest, NegativeAmountsChangeNothing) {
  const std::string before = ToJson(Me().Data());
  Me().AddGold(-1);
  Me().SpendGold(-1, "");
  Me().AddDiamonds(-1);
  Me().SpendDiamonds(-1, "");

  EXPECT_EQ(TakeErrors().size(), 4u);
  EXPECT_EQ(ToJson(Me().Data()), before);
}

TEST_F(PurchasesTest, ARefusedPurchaseChangesAndReportsNothing) {
  const auto token = Item(ItemType::SpecialCurrency, 12);
  Me().AddGold(149);
  const std::string before = ToJson(Me().Data());

  // A token costs 50 gold, so three cost 150, one more than the purse holds.
  EXPECT_FALSE(token->PurchaseItem(Me(), *token, 3, true));
  EXPECT_FALSE(token->PurchaseItem(Me(), *token, 3, false));
  EXPECT_FALSE(token->PurchaseItem(Me(), *token, -1, true));
  // 85,899,346 * 50 is 4,294,967,300, which is 4 more than 2^32. The total needs 64 bits, or the
  // purchase would look like it cost 4 gold.
  EXPECT_FALSE(token->PurchaseItem(Me(), *token, 85'899'346, true)) << "the total wraps round to 4 in 32 bits";
  EXPECT_EQ(ToJson(Me().Data()), before);
  EXPECT_EQ(Analytics().Count("ReportItemAcquired"), 0);

  EXPECT_TRUE(token->PurchaseItem(Me(), *token, 2, true));
  EXPECT_EQ(Me().Gold(), 49);
  EXPECT_EQ(Me().ScoutingTokens(), 2);
  EXPECT_THAT(Analytics().CallsOf("ReportItemAcquired"), ElementsAre(HasSubstr("149, 2")));
}

TEST_F(PurchasesTest, ARefundTakesBackTheWholeBundle) {
  const auto bundle = DefineItem(ItemType::InstantItem, 500, 5);
  // Not kept in the inventory: buying it adds its value to the gold, here 2 * 1001 = 2002.
  const auto gold = DefineItem(ItemType::ConvertDiamonds, 100, 1001, false);
  Me().AddDiamonds(100);
  bundle->PurchaseItem(Me(), *bundle, 3, true);
  gold->PurchaseItem(Me(), *gold, 2, true);
  EXPECT_EQ(Me().ItemAmount(ItemType::InstantItem, 500), 15);
  EXPECT_EQ(Me().Gold(), 2002);
  EXPECT_EQ(Me().Diamonds(), 100 - 3 * 20 - 2 * 11);

  // The argument counts bundles, not single items: 3 bundles of 5 take back all 15 and return 60
  // diamonds.
  bundle->RefundItem(3);
  gold->RefundItem(2);
  EXPECT_EQ(Me().ItemAmount(ItemType::InstantItem, 500), 0);
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(Me().Diamonds(), 100);
}

TEST_F(PurchasesTest, PricesInOrbsAndItemsAreForTheWholePurchase) {
  CharacterBaseData& archer = *DataLoader::GetCharactersBaseDataByID(ARCHER);
  Me().AddEvoItem(ARCHER, 25, "test");
  // The quantity does not multiply the price: 10 orbs are taken, from 25 to 15, although 3 is
  // passed.
  EXPECT_TRUE(GoldSystem::PlayerCommitedPurchase(Me(), archer, 3));
  EXPECT_EQ(Me().GetEvoItemBalance(ARCHER), 15);

  archer.isUniqueCharacter = true;
  Recruit(ARCHER);
  // 15 orbs would cover the price, but a unique hero who is already owned cannot be bought again.
  EXPECT_FALSE(GoldSystem::CanPlayerPurchase(Me(), archer));

  const PlayerFortItemData anvil(607, ItemType::Anvil,
                                 {{PurchaseCurrency::ConsumableItem, 3, ItemType::InstantItem, 501}}, 5);
  Me().AddItemToInventory(ItemType::InstantItem, 501, 4);
  // Again 3 items pay for both anvils. The one left over is too few for the next purchase, which
  // must not take it.
  EXPECT_TRUE(GoldSystem::PlayerCommitedPurchase(Me(), anvil, 2));
  EXPECT_FALSE(GoldSystem::PlayerCommitedPurchase(Me(), anvil));
  EXPECT_EQ(Me().ItemAmount(ItemType::InstantItem, 501), 1);
}

TEST_F(PurchasesTest, TimersAndRoundingChangeAtTheirThresholds) {
  EXPECT_EQ(GoldSystem::ChestDiamondsPerSeconds(3600), 8);
  // The limit of 3600 seconds is inclusive, and one second more moves to the next price.
  EXPECT_EQ(GoldSystem::ChestDiamondsPerSeconds(3601), 30);
  EXPECT_EQ(GoldSystem::ChestKeysPerSeconds(0), 0);
  EXPECT_EQ(GoldSystem::ChestKeysPerSeconds(3601), 2);
  EXPECT_EQ(GoldSystem::GoldToDiamonds(1), 1);
  EXPECT_EQ(GoldSystem::Round(2499, 1000), 2000);
  EXPECT_EQ(GoldSystem::Round(2500, 1000), 3000);
  // The results match adding half a step and then dividing with truncation towards zero: -1900 +
  // 500 is -1400, which gives -1 step. Negative amounts therefore do not round to the nearest
  // step.
  EXPECT_EQ(GoldSystem::Round(-1900, 1000), -1000);

  // A time beyond the table still gets a price, the highest one, but logs an error.
  EXPECT_EQ(GoldSystem::ChestDiamondsPerSeconds(999'999), 90);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("returning max")));
}

TEST_F(PurchasesTest, TheInventoryStaysSortedAndNeverGoesNegative) {
  for (int32_t id : {23, 20, 21}) Me().AddItemToInventory(ItemType::XP, id, 2);
  // The items are worth 100, 500 and 10000 XP, so two of each make 21200.
  EXPECT_EQ(Me().InventoryTotalXP(), 21200);

  Me().SubtractItemFromInventory(ItemType::XP, 20, 3);
  Me().SubtractItemFromInventory(ItemType::XP, 22, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Setting to zero"), HasSubstr("doesn't have this item")));
  // An endless stack is not reduced by a subtraction, so 23 still shows 2 below. The emptied stack
  // of 20 stays in the list with 0.
  Me().GetInventoryReference(23, ItemType::XP)->isEndless = true;
  Me().SubtractItemFromInventory(ItemType::XP, 23, 5);

  EXPECT_THAT(Stacks({0, Me().GetConsumableItems()}), ElementsAre(Pair(20, 0), Pair(21, 2), Pair(23, 2)));
}

TEST_F(PurchasesTest, UsingItemsStopsWhenTheyRunOut) {
  const Ref<Character> hero = Recruit();
  const auto scrolls = Me().AddItemToInventory(ItemType::XP, 20, 2);
  EXPECT_TRUE(ConsumableItemSystem::CanUseItemWithCharacter(Me(), *hero, scrolls));
  // An archer of level 10 at rank 1 can gain no more experience, so the scrolls are of no use to
  // it.
  EXPECT_FALSE(ConsumableItemSystem::CanUseItemWithCharacter(Me(), *Recruit(ARCHER, 10), scrolls));

  // Five are asked for but two are held, so the hero gains 2 * 100 XP and the rest is skipped.
  ConsumableItemSystem::UseItemMultipleTimes(Me(), *hero, ItemType::XP, 20, 5, Get<HeroPointsCostConfig>());
  EXPECT_EQ(hero->TotalXp(), 200);
  EXPECT_FALSE(ConsumableItemSystem::CanUseItemWithCharacter(Me(), *hero, scrolls));
}

TEST_F(PurchasesTest, AMemoryStoneNeedsATrainedHeroWhoIsNotAway) {
  const auto stone = DefineItem(ItemType::ResetSkills, 30, 1);
  const auto stones = Me().AddItemToInventory(*stone, 2);
  const Ref<Character> hero = Recruit(SWORDSMAN, 10);
  const auto canUse = [&] { return ConsumableItemSystem::CanUseItemWithCharacter(Me(), *hero, stones); };
  // The hero has not spent any points yet, so there is nothing to reset.
  EXPECT_FALSE(canUse());

  hero->AutoSpendPoints();
  Me().UpdateCharacterInfo(hero, 0, Status::Mining, {1, 1, 7});
  EXPECT_FALSE(canUse()) << "an online mine";
  Me().UpdateCharacterInfo(hero, 0, Status::Mining, {1, 1, 2});
  EXPECT_TRUE(canUse());

  ConsumableItemSystem::UseItemWithCharacter(Me(), *hero, stones, stone, false, Get<HeroPointsCostConfig>());
  // One stone is left, but the reset has returned the points, so the hero fails the same check as
  // at the start.
  EXPECT_FALSE(canUse());
  EXPECT_EQ(stones->itemAmount, 1);
}

TEST_F(PurchasesTest, TheBestItemsReachTheGoalWithLittleWaste) {
  struct Case {
    int32_t scrolls, pouches, goal, remaining;
    std::vector<std::pair<int32_t, int32_t>> stacks;
  };
  // Scrolls give 100 and pouches 500. For 1300, two pouches and three scrolls fit exactly. With
  // just two scrolls that mix reaches 1200, so a third pouch is used and 200 is wasted. A positive
  // remainder is what the inventory could not cover.
  for (const Case& c : {Case{10, 3, 1300, 0, {{20, 3}, {21, 2}}}, Case{2, 3, 1300, -200, {{21, 3}}},
                        Case{0, 1, 1300, 800, {{21, 1}}}, Case{0, 0, 50, 50, {}}}) {
    Me().GetInventoryReference(20, ItemType::XP)->itemAmount = c.scrolls;
    Me().GetInventoryReference(21, ItemType::XP)->itemAmount = c.pouches;
    const auto usage = ConsumableItemSystem::LevelUpItemsNeeded(Me(), c.goal, false);
    EXPECT_EQ(usage.remaining, c.remaining);
    EXPECT_EQ(Stacks(usage), c.stacks);
  }
  EXPECT_THAT(Stacks(ConsumableItemSystem::LevelUpItemsNeeded(Me(), 100, true)), ElementsAre(Pair(21, 1)))
      << "the shop sells no scrolls";
  EXPECT_THAT(Stacks(ConsumableItemSystem::LevelUpItemsNeeded(Me(), -9000, true)), ElementsAre(Pair(23, 0)))
      << "a goal that the inventory overshot buys nothing";
}

TEST(ItemIdsTest, ConversionsRoundTripAndRefuseStrangers) {
  using namespace ConsumableItemSystem;
  // Going from id to type and class and back must give the same id, so a tome missing from either
  // direction, or two tomes sharing a pair, fails here.
  for (int32_t id : ALL_TOMES) {
    const auto [type, tomeClass] = ItemIdToTomeClassAndType(id);
    EXPECT_EQ(TomeClassAndTypeToItemId(type, tomeClass), id);
  }
  EXPECT_EQ(TomeClassAndTypeToItemId(TomeType::Basic, TomeClass::Faith), ITEM_ID_BASIC_FAITH_TOME);
  EXPECT_EQ(RankForHeroSoulItemId(HeroSoulItemIdForRank(6)), 6);
  EXPECT_THROW(HeroSoulItemIdForRank(7), std::out_of_range);
  EXPECT_THROW(ItemIdToTomeClassAndType(952), std::out_of_range);
  EXPECT_THROW(ItemIdToChanceRewardType(960), std::out_of_range);
}

}  // namespace

}  // namespace velmora
