/*
 * Checks how a price is split over three convertible currencies and how the button shows the
 * result. The split is tested on the view model alone, against an inventory set to known amounts
 * for each case. The button is tested apart from that, with hand-made entries whose owned amounts
 * come from functions, so no inventory is involved.
 */
#include "dialog_fixture.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "screens/ui/buttons/currencies_cost_button.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using Meta = CurrenciesConvertableButtonViewModel::CurrencyMeta;
constexpr auto PILLARS = PurchaseableItemTypes::PillarsCurrency;

class CostButtonTest : public AlertDialogTest {
 protected:
  // Takes away whatever is owned before adding the wanted amounts, so cases run one after another
  // don't add up. Zero amounts are skipped on both sides.
  void Own(int32_t bronze, int32_t silver, int32_t gold) {
    const int32_t ids[] = {ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_BRONZE,
                           ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_SILVER,
                           ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_GOLD};
    const int32_t amounts[] = {bronze, silver, gold};
    for (size_t i = 0; i < 3; ++i) {
      const int32_t owned = player->ItemAmount(PILLARS, ids[i]);
      if (owned > 0) player->SubtractItemFromInventory(PILLARS, ids[i], owned);
      if (amounts[i] > 0) player->AddItemToInventory(PILLARS, ids[i], amounts[i]);
    }
  }
  // The last number of each entry is its worth in the smallest unit: 1, 10 and 100. The result
  // holds pairs of item id and amount, in the order the model lists them.
  std::vector<std::pair<int32_t, int32_t>> Split(int32_t cost) {
    const auto model = container.Resolve<CurrenciesConvertableButtonViewModel::Factory>().Create(
        {{PILLARS, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_BRONZE, 1},
         {PILLARS, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_SILVER, 10},
         {PILLARS, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_GOLD, 100}});
    std::vector<std::pair<int32_t, int32_t>> split;
    for (const auto& meta : model.CreateMetasForCurrenciesButton(cost))
      split.emplace_back(meta.itemId, meta.amountNeeded);
    return split;
  }
};

TEST_F(CostButtonTest, APriceIsPaidWithTheSmallestCurrenciesFirstAndAShortfallIsAskedOfTheSmallest) {
  using ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_BRONZE, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_SILVER,
      ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_GOLD;
  // In the first case 30 + 2 x 10 + 2 x 100 makes 250; spending all five silver would leave 170,
  // which gold can't pay exactly. In the second the one gold covers 100 and the missing 150 is
  // asked in bronze, though none is owned. In the third bronze pays everything. Currencies that
  // aren't needed are left out of the split.
  const struct {
    int32_t bronze, silver, gold, cost;
    std::vector<std::pair<int32_t, int32_t>> split;
  } cases[] = {
      {30,
       5,
       5,
       250,
       {{ITEM_ID_PILLARS_CURRENCY_BRONZE, 30},
        {ITEM_ID_PILLARS_CURRENCY_SILVER, 2},
        {ITEM_ID_PILLARS_CURRENCY_GOLD, 2}}},
      {0, 0, 1, 250, {{ITEM_ID_PILLARS_CURRENCY_BRONZE, 150}, {ITEM_ID_PILLARS_CURRENCY_GOLD, 1}}},
      {250, 9, 9, 250, {{ITEM_ID_PILLARS_CURRENCY_BRONZE, 250}}},
  };
  for (const auto& [bronze, silver, gold, cost, split] : cases) {
    Own(bronze, silver, gold);
    EXPECT_EQ(Split(cost), split) << bronze << " " << silver << " " << gold;
  }
}

TEST_F(CostButtonTest, TheButtonShowsEachAmountRedWhileItIsShortAndFreeForNothing) {
  const auto button =
      engine.Scenes()
          .ActiveScene()
          ->Instantiate("ui/buttons/currencies_cost_button", engine.Scenes().ActiveScene()->Root().Find("topPanel"))
          ->Get<CurrenciesCostButton>();
  int clicks = 0;
  // The function gives the owned amount: 99999 against the 150000 needed, so this entry is short.
  CurrencyButtonMeta gold(PILLARS, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_GOLD, [] { return int64_t{99999}; });
  gold.amountNeeded = 150000;
  gold.shouldShowAmountNeededWhenUnavailable = true;
  CurrencyButtonMeta free(PILLARS, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_BRONZE, [] { return int64_t{0}; });
  button->Init({gold, free}, [&] { ++clicks; }, {});
  const auto text = [&](size_t slot) {
    return button->CurrencyButtonSlots().at(slot)->Object().Find("slotAmount")->Get<Text>();
  };
  // The owned amount is written in full and the needed one shortened, so a near miss can't be
  // rounded into looking like enough.
  EXPECT_EQ(text(0)->GetText(), "<color=#FF0000>99999</color>/150K");
  EXPECT_EQ(text(0)->GetColor(), (Color{1, 0, 0, 1}));
  // This entry was given no needed amount, and nothing to pay reads as "FREE".
  EXPECT_EQ(text(1)->GetText(), "FREE");
  EXPECT_FALSE(button->HasEnoughCurrencies());
  driver.Run(0.2);
  TakePicture(driver, "cost_button");

  button->Init({free}, [&] { ++clicks; }, {});
  EXPECT_EQ(button->CurrencyButtonSlots().size(), 2u) << "kept for later";
  // Fewer entries than before switch the surplus slot off instead of removing it, so slots must be
  // judged by their active state and not by their number.
  EXPECT_FALSE(button->CurrencyButtonSlots().at(1)->Object().IsActiveSelf());
  EXPECT_TRUE(button->HasEnoughCurrencies());
  // Not being interactable halves the opacity of the amount, even though the price can be paid.
  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(text(0)->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace velmora
