/*
 * Splits a price in two stages: it first covers as much as possible with the biggest currencies,
 * then swaps big units for spare smaller ones.
 */
#include "game/heroes/pillars/convertible_currencies.h"

#include <algorithm>

#include "game/player/player.h"

namespace velmora {
namespace {

struct Share {
  int32_t worth = 0;
  int32_t owned = 0;
  int32_t used = 0;
};

// Replaces as many whole big units as the spare small ones can pay for.
void PayWithSmaller(Share& big, Share& small) {
  const int64_t spare = int64_t{small.owned - small.used} * small.worth;
  // With worths 5 and 1, 3 big units used and 10 small ones spare, 10 / 5 = 2 are replaced: 1 big
  // unit remains and 10 more small ones are spent. Worths must be at least 1, and the bigger a
  // multiple of the smaller.
  const auto replaced = static_cast<int32_t>(std::min<int64_t>(big.used, spare / big.worth));
  big.used -= replaced;
  small.used += replaced * big.worth / small.worth;
}

}  // namespace

std::vector<CurrencyCost> SplitOverCurrencies(int32_t costInBaseCurrency, std::span<const CurrencyMeta> currencies,
                                              const Player* player) {
  if (currencies.empty()) return {};
  std::vector<Share> shares;
  for (const CurrencyMeta& currency : currencies)
    shares.push_back({currency.multFromBase, player ? player->ItemAmount(currency.itemType, currency.itemId) : 0});

  int32_t uncovered = costInBaseCurrency;
  for (auto share = shares.rbegin(); share != shares.rend(); ++share) {
    share->used = std::min(share->owned, uncovered / share->worth);
    uncovered -= share->used * share->worth;
  }
  // One pass is not enough: replacing middle units with small ones frees middle units, which can
  // replace bigger ones in the next pass.
  for (size_t pass = 1; pass < shares.size(); ++pass) {
    for (size_t big = shares.size() - 1; big >= 1; --big) {
      for (size_t small = 0; small < big; ++small) PayWithSmaller(shares[big], shares[small]);
    }
  }

  std::vector<CurrencyCost> costs;
  for (size_t i = 0; i < shares.size(); ++i) {
    // A currency worth as much as the base is a base too.
    const bool isBase = shares[i].worth == shares.front().worth;
    // What the player cannot cover is added here, so the amount may exceed what is owned.
    const int32_t amount = shares[i].used + (isBase ? uncovered / shares.front().worth : 0);
    if (amount != 0) costs.push_back({currencies[i].itemType, currencies[i].itemId, amount, isBase});
  }
  return costs;
}

}  // namespace velmora
