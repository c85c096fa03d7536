#pragma once

#include <span>
#include <vector>
#include "game/heroes/pillars/pillars_config.h"

namespace velmora {

class Player;

// What a payment asks of one currency.
struct CurrencyCost {
  PurchaseableItemTypes itemType{};
  int32_t itemId = 0;
  int32_t amountNeeded = 0;
  bool shouldShowAmountNeededWhenUnavailable = false;

  bool operator==(const CurrencyCost&) const = default;
};

// Splits a price over currencies listed from the smallest, the base, to the biggest. The smaller ones are spent first
// and the bigger ones cover only what those cannot; whatever the player cannot cover is asked of the base currency,
// whose cost alone shows what is needed when the player is short. Without a player, nothing is owned.
std::vector<CurrencyCost> SplitOverCurrencies(int32_t costInBaseCurrency, std::span<const CurrencyMeta> currencies,
                                              const Player* player);

}  // namespace velmora
