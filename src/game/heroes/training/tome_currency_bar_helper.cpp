/*
 * Looks up a tome class's three currencies in a fixed table and returns them in display order.
 */
#include "game/heroes/training/tome_currency_bar_helper.h"

#include <algorithm>
#include <array>

namespace velmora {

std::vector<TopPanelCurrency> TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(TomeClass tomeClass, bool isRtl) {
  using enum TopPanelCurrency;
  // Rows are picked by TomeClass's numeric value, so their order must follow that enum.
  static constexpr std::array<std::array<TopPanelCurrency, 3>, 4> BY_TOME_CLASS = {{
      {BasicWisdomTomes, AdvancedWisdomTomes, ExpertWisdomTomes},
      {BasicForceTomes, AdvancedForceTomes, ExpertForceTomes},
      {BasicFaithTomes, AdvancedFaithTomes, ExpertFaithTomes},
      {BasicValorTomes, AdvancedValorTomes, ExpertValorTomes},
  }};
  // A class outside the four rows throws std::out_of_range.
  const auto& tomes = BY_TOME_CLASS.at(static_cast<size_t>(tomeClass));
  return isRtl ? std::vector(tomes.rbegin(), tomes.rend()) : std::vector(tomes.begin(), tomes.end());
}

}  // namespace velmora
