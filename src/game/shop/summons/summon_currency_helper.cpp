/*
 * Translates a summon currency into its collectible item id, its top panel entry and its analytics
 * name. One constant table, searched by BrewOf, holds the fixed answers, so nothing is cached
 * between calls. The seasonal brew is the exception: its item id is asked of the season manager
 * each time and follows the current season.
 */
#include "game/shop/summons/summon_currency_helper.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/summons/summon_config_data.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"

namespace velmora {

namespace {

using namespace ConsumableItemSystem;

struct Brew {
  SummonCurrency currency;
  int32_t itemId;
  TopPanelCurrency bar;
};

// A currency without a row here makes BrewOf throw. The 0 for SEASONAL is what ConvertToItemId
// falls back to when there is no current season.
constexpr Brew BREWS[] = {
    {SummonCurrency::COMMON, ITEM_ID_COMMON_SUMMON_CURRENCY, TopPanelCurrency::SummonCommon},
    {SummonCurrency::UNCOMMON, ITEM_ID_UNCOMMON_SUMMON_CURRENCY, TopPanelCurrency::SummonUncommon},
    {SummonCurrency::ARENA, ITEM_ID_ARENA_SUMMON_CURRENCY, TopPanelCurrency::SummonArena},
    {SummonCurrency::HALLOWEEN, ITEM_ID_HALLOWEEN_SUMMON_CURRENCY, TopPanelCurrency::SummonHalloween},
    {SummonCurrency::CHRISTMAS, ITEM_ID_CHRISTMAS_SUMMON_CURRENCY, TopPanelCurrency::SummonChristmas},
    {SummonCurrency::PREMIUM, ITEM_ID_PREMIUM_SUMMON_CURRENCY, TopPanelCurrency::SummonPremium},
    {SummonCurrency::SEASONAL, 0, TopPanelCurrency::SummonSeasonal},
    {SummonCurrency::VALOR, ITEM_ID_VALOR_SUMMON_CURRENCY, TopPanelCurrency::SummonValor},
};

const Brew& BrewOf(SummonCurrency currency) {
  const Brew* brew = std::ranges::find(BREWS, currency, &Brew::currency);
  if (brew == std::end(BREWS)) throw std::out_of_range("currency");
  return *brew;
}

}  // namespace

int32_t SummonCurrencyHelper::ConvertToItemId(SummonCurrency currency) const {
  const Ref<Season> season = currency == SummonCurrency::SEASONAL ? seasonManager->CurrentSeason() : nullptr;
  return season ? season->BrewItemId() : BrewOf(currency).itemId;
}

TopPanelCurrency SummonCurrencyHelper::ConvertToTopPanelCurrency(SummonCurrency currency) const {
  return BrewOf(currency).bar;
}

std::string SummonCurrencyHelper::GetAnalyticsName(SummonCurrency currency) const {
  // Answered before any item lookup, because the seasonal id can be 0 between seasons; the label
  // also stays the same from one season to the next.
  if (currency == SummonCurrency::SEASONAL) return "Seasonal Brew";
  return DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::Collectible, ConvertToItemId(currency))->itemName;
}

}  // namespace velmora
