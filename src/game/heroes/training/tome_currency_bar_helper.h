#pragma once

#include <vector>
#include "game/player/economy/top_panel_currency.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

namespace TomeCurrencyBarHelper {

// A class's three tomes for the top bar: basic first, or expert first on its right-to-left side.
std::vector<TopPanelCurrency> GetCurrenciesListForTomeClass(TomeClass tomeClass, bool isRtl);

}  // namespace TomeCurrencyBarHelper

}  // namespace velmora
