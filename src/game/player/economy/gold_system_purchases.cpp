/*
 * Checks, takes and refunds the price of a purchase, and converts between gold and diamonds.
 * Paying runs the affordability check first and then spends from the balance that the purchase's
 * currency selects; a refund makes the matching additions without a check. Both use the same
 * total, so the rule on per-unit prices holds in either direction.
 */
#include <limits>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"

namespace velmora::GoldSystem {

namespace {

constexpr char UNSUPPORTED_CURRENCY[] = "Player commited purchase with unsupported currency, not changing balance";

int64_t TotalPrice(const IPurchaseable& purchase, int32_t amount) {
  const bool isPerUnit =
      purchase.Currency() == PurchaseCurrency::Gold || purchase.Currency() == PurchaseCurrency::Diamonds;
  // Multiplied in 64 bits, so two 32-bit factors cannot overflow. A price of 50 for an amount of 3
  // is 150 in gold but 50 in orbs.
  return int64_t{purchase.Price()} * (isPerUnit ? amount : 1);
}

// A purchase priced in orbs must be a CharacterBaseData, or the cast throws.
int32_t HeroIdOf(const IPurchaseable& purchase) { return dynamic_cast<const CharacterBaseData&>(purchase).id; }

const IConsumableCurrency& ItemCurrencyOf(const IPurchaseable& purchase) {
  return dynamic_cast<const IConsumableCurrency&>(purchase);
}

}  // namespace

bool HasEnoughStandardCurrency(const Player& player, int32_t price, PurchaseCurrency currency, int32_t characterId) {
  switch (currency) {
    case PurchaseCurrency::EvoItems:
      // Without a hero id there is no orb balance to look at, so the answer is false even for a
      // price of 0.
      return characterId > 0 && player.GetEvoItemBalance(characterId) >= price;
    case PurchaseCurrency::Diamonds:
      return player.Diamonds() >= price;
    case PurchaseCurrency::Gold:
      return player.Gold() >= price;
    default:
      VortisanLogger::LogError("Unsupported currecny, use can player purchase");
      return false;
  }
}

bool CanPlayerPurchase(const Player& player, const IPurchaseable& purchase, int32_t amount) {
  // Fiat is not held as a player balance, so it passes before any total is worked out.
  if (purchase.Currency() == PurchaseCurrency::Fiat) return true;
  // A total that cannot be spent in one payment must not pass as paid.
  const int64_t total = TotalPrice(purchase, amount);
  // Refuses instead of capping: 2,000,000 times 2,000 is 4,000,000,000, which a cap would cut to
  // 2,147,483,647. A negative amount at a positive price is refused here as well.
  if (!IsDefined(purchase.Currency()) || total < 0 || total > std::numeric_limits<int32_t>::max()) return false;
  return CanPlayerPurchaseForPrice(player, purchase, static_cast<int32_t>(total));
}

bool CanPlayerPurchaseForPrice(const Player& player, const IPurchaseable& purchase, int32_t price) {
  return player.GetBalanceForPurchasableItem(purchase) >= price;
}

bool PlayerCommitedPurchase(Player& player, const IPurchaseable& purchase, int32_t amount) {
  if (!CanPlayerPurchase(player, purchase, amount)) {
    VortisanLogger::LogWarning("Tried to make a purchase but didn't have enough value");
    return false;
  }
  // Worked out only in the branches that spend. The check above has already bounded it there, so
  // the cap changes nothing.
  const auto total = [&] { return SaturateToInt(TotalPrice(purchase, amount)); };
  switch (purchase.Currency()) {
    case PurchaseCurrency::Diamonds:
      player.SpendDiamonds(total(), purchase.PurchaseAnalyticsName());
      break;
    case PurchaseCurrency::Gold:
      player.SpendGold(total(), purchase.PurchaseAnalyticsName());
      break;
    case PurchaseCurrency::EvoItems:
      player.ReduceEvoItemBalance(HeroIdOf(purchase), total());
      break;
    case PurchaseCurrency::ConsumableItem:
      player.ReduceFromConsumableCurrency(ItemCurrencyOf(purchase), total());
      break;
    default:
      // Fiat purchases pass the check and arrive here: no balance changes, yet the method returns
      // true.
      VortisanLogger::LogWarning(UNSUPPORTED_CURRENCY);
  }
  return true;
}

void PlayerRefundedPurchase(Player& player, const IPurchaseable& purchase, int32_t amount) {
  // The price is read again now, so the caller must pass the same purchase and amount as when
  // paying. With no check before it, a total too large for 32 bits is capped.
  const auto total = [&] { return SaturateToInt(TotalPrice(purchase, amount)); };
  switch (purchase.Currency()) {
    case PurchaseCurrency::Diamonds:
      return player.AddDiamonds(total());
    case PurchaseCurrency::Gold:
      return player.AddGold(total(), purchase.PurchaseAnalyticsName());
    case PurchaseCurrency::EvoItems:
      return player.AddEvoItem(HeroIdOf(purchase), total(), "refund");
    case PurchaseCurrency::ConsumableItem:
      return player.AddToConsumableCurrency(ItemCurrencyOf(purchase), total());
    default:
      VortisanLogger::LogWarning(UNSUPPORTED_CURRENCY);
  }
}

int32_t GoldToDiamonds(int64_t gold) {
  // A started diamond counts in full: at 100 gold per diamond, 101 gold cost 2.
  return CeilToInt(static_cast<float>(gold) / static_cast<float>(DataLoader::GameEconomyData().goldPerDiamond));
}

int32_t DiamondsToGold(int64_t diamonds) {
  return SaturateToInt(diamonds * DataLoader::GameEconomyData().goldPerDiamond);
}

void ConvertDiamondsForMissingGold(Player& player, int32_t diamonds, const std::string& description) {
  player.SpendDiamonds(diamonds, description);
  // Credits the full worth of the diamonds, not just the missing gold: at 100 gold per diamond, 2
  // diamonds spent on a gap of 101 leave 99 over.
  player.AddGold(DiamondsToGold(diamonds));
}

}  // namespace velmora::GoldSystem
