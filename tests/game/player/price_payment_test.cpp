/*
 * Checks the three ways to pay a price: in gold or orbs, in diamonds, and with an item. Each
 * returns an outcome, and whether anything is really taken depends on the usage or flag passed in,
 * so the tests compare both the outcome and the balances left. The table tests call Reset before
 * each row, which makes the rows independent of their order.
 */
#include "game/player/economy/price_payment.h"

#include "game/heroes/evolution_item_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using Outcome = PricePayment::Outcome;
using enum AlertCurrencyUsage;

class PricePaymentTest : public PlayerTest {
 protected:
  // 100 gold, 10 diamonds and 30 of the archer's orbs.
  void Reset() {
    // The balance is first spent down to zero and then filled, because the Add calls add to what
    // an earlier row left. The orbs are simply overwritten.
    Me().SpendGold(static_cast<int32_t>(Me().Gold()), "Test");
    Me().SpendDiamonds(static_cast<int32_t>(Me().Diamonds()), "Test");
    Me().AddGold(100);
    Me().AddDiamonds(10);
    Me().GetOrCreateEvoItem(ARCHER)->value = 30;
  }

  int64_t Orbs() { return Me().GetEvoItemBalance(ARCHER); }
};

TEST_F(PricePaymentTest, GoldAndOrbsAreTakenOnlyWhenSpentAndHeld) {
  // Limits are tried from both sides: 30 orbs pay with 30 held and 31 do not, and 101 gold is one
  // more than the purse. Approve answers Paid but leaves the 100 gold alone.
  const struct {
    const char* name;
    PurchaseCurrency currency;
    int32_t amount;
    AlertCurrencyUsage usage;
    Outcome outcome;
    int64_t gold, orbs;
  } cases[] = {
      {"gold spent", PurchaseCurrency::Gold, 60, Spend, Outcome::Paid, 40, 30},
      {"gold short", PurchaseCurrency::Gold, 101, Spend, Outcome::Short, 100, 30},
      {"gold approved", PurchaseCurrency::Gold, 60, Approve, Outcome::Paid, 100, 30},
      {"orbs spent", PurchaseCurrency::EvoItems, 30, Spend, Outcome::Paid, 100, 0},
      {"orbs short", PurchaseCurrency::EvoItems, 31, Spend, Outcome::Short, 100, 30},
  };
  for (const auto& c : cases) {
    Reset();
    EXPECT_EQ(PricePayment::PayInGoldOrOrbs(Me(), c.currency, c.amount, ARCHER, c.usage, "Test"), c.outcome) << c.name;
    EXPECT_EQ(Me().Gold(), c.gold) << c.name;
    EXPECT_EQ(Orbs(), c.orbs) << c.name;
  }
}

TEST_F(PricePaymentTest, DiamondsPayForGoldAreSpentOrOnlyApprove) {
  // Convert takes the 2 diamonds and adds gold, while Spend just takes them. Buy reports Short
  // even though 1 of the 10 held would be enough, and takes nothing.
  const struct {
    const char* name;
    int32_t amount;
    AlertCurrencyUsage usage;
    Outcome outcome;
    int64_t diamonds;
    bool goldBought;
  } cases[] = {
      {"spent", 4, Spend, Outcome::Paid, 6, false},
      {"short", 11, Spend, Outcome::Short, 10, false},
      {"converted to gold", 2, Convert, Outcome::Paid, 8, true},
      {"approved", 4, Approve, Outcome::Paid, 10, false},
      {"to be bought in the shop", 1, Buy, Outcome::Short, 10, false},
  };
  for (const auto& c : cases) {
    Reset();
    EXPECT_EQ(PricePayment::PayInDiamonds(Me(), c.amount, c.usage, "Test"), c.outcome) << c.name;
    EXPECT_EQ(Me().Diamonds(), c.diamonds) << c.name;
    EXPECT_EQ(Me().Gold() > 100, c.goldBought) << c.name;
  }
}

TEST_F(PricePaymentTest, AnItemIsTakenOnlyWhenHeldAndAskedFor) {
  DefineItem(ItemType::Collectible, 9801, 1);
  Me().AddItemToInventory(ItemType::Collectible, 9801, 2);
  PlayerConsumableItem price;
  price.type = ItemType::Collectible;
  price.itemID = 9801;
  price.itemAmount = 2;
  // With false the call merely confirms that both items are held. With true it removes them, so a
  // repeat finds none and is Short.
  EXPECT_EQ(PricePayment::PayWithItem(Me(), price, false), Outcome::Paid);
  EXPECT_EQ(Me().ItemAmount(ItemType::Collectible, 9801), 2);
  EXPECT_EQ(PricePayment::PayWithItem(Me(), price, true), Outcome::Paid);
  EXPECT_EQ(Me().ItemAmount(ItemType::Collectible, 9801), 0);
  EXPECT_EQ(PricePayment::PayWithItem(Me(), price, true), Outcome::Short);
}

}  // namespace

}  // namespace velmora
