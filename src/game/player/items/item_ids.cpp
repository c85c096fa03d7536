/*
 * Translates between item ids and the ranks and enums that they encode. Each convertible family
 * fills a run of consecutive ids, so a conversion is an offset from the first id, and OffsetIn
 * guards both directions by throwing outside the run. IsTomeItem and IsSummonCurrency never throw
 * and simply answer false.
 */
#include "game/player/items/item_ids.h"
#include "core/text/format.h"

#include <stdexcept>

namespace velmora::ConsumableItemSystem {

namespace {

// The distance of `value` from the start of its range.
int32_t OffsetIn(int32_t value, int32_t first, int32_t last, std::string_view name) {
  // Both ends belong to the range.
  if (value < first || value > last) throw std::out_of_range(Format("{0} is out of range: {1}", name, value));
  return value - first;
}

// Works only for enums that count up from 0 without gaps, with `last` as the highest value.
template <class Enum>
int32_t IndexOf(Enum value, Enum last, std::string_view name) {
  return OffsetIn(static_cast<int32_t>(value), 0, static_cast<int32_t>(last), name);
}

}  // namespace

// Rank 3 gives 934 + 2 = 936, and RankForHeroSoulItemId turns 936 back into 1 + 2 = 3.
int32_t HeroSoulItemIdForRank(int32_t rank) { return ITEM_ID_HERO_SOUL_1 + OffsetIn(rank, 1, 6, "rank"); }

int32_t RankForHeroSoulItemId(int32_t itemId) {
  return 1 + OffsetIn(itemId, ITEM_ID_HERO_SOUL_1, ITEM_ID_HERO_SOUL_6, "itemId");
}

bool IsTomeItem(int32_t itemId) { return itemId >= ALL_TOMES.front() && itemId <= ALL_TOMES.back(); }

int32_t TomeClassAndTypeToItemId(TomeType type, TomeClass tomeClass) {
  // Each class takes a block of three ids, ordered by type within it. Expert and Faith give 940 +
  // 3 * 2 + 2 = 948.
  return ALL_TOMES.front() + TOME_TYPES_COUNT * IndexOf(tomeClass, TomeClass::Valor, "tomeClass") +
         IndexOf(type, TomeType::Expert, "type");
}

std::pair<TomeType, TomeClass> ItemIdToTomeClassAndType(int32_t itemId) {
  const int32_t index = OffsetIn(itemId, ALL_TOMES.front(), ALL_TOMES.back(), "itemId");
  // Undoes the formula above: 948 has index 8, whose remainder 2 is Expert and whose quotient 2 is
  // Faith.
  return {static_cast<TomeType>(index % TOME_TYPES_COUNT), static_cast<TomeClass>(index / TOME_TYPES_COUNT)};
}

int32_t PillarsCurrencyTypeToItemId(PillarsCurrencyType type) {
  return ITEM_ID_PILLARS_CURRENCY_BRONZE + IndexOf(type, PillarsCurrencyType::Gold, "type");
}

PillarsCurrencyType PillarsCurrencyTypeFromItemId(int32_t itemId) {
  return static_cast<PillarsCurrencyType>(
      OffsetIn(itemId, ITEM_ID_PILLARS_CURRENCY_BRONZE, ITEM_ID_PILLARS_CURRENCY_GOLD, "itemId"));
}

int32_t ChanceRewardTypeToItemId(ChanceRewardType type) {
  return ITEM_ID_ARENA_REWARD_BOX + IndexOf(type, ChanceRewardType::Campaign, "type");
}

ChanceRewardType ItemIdToChanceRewardType(int32_t itemId) {
  return static_cast<ChanceRewardType>(
      OffsetIn(itemId, ITEM_ID_ARENA_REWARD_BOX, ITEM_ID_CAMPAIGN_REWARD_BOX, "itemId"));
}

bool IsSummonCurrency(int32_t itemId) {
  // These ids are scattered among other families, so a range test would not do; a new summon
  // currency must be listed here too.
  switch (itemId) {
    case ITEM_ID_COMMON_SUMMON_CURRENCY:
    case ITEM_ID_UNCOMMON_SUMMON_CURRENCY:
    case ITEM_ID_ARENA_SUMMON_CURRENCY:
    case ITEM_ID_HALLOWEEN_SUMMON_CURRENCY:
    case ITEM_ID_CHRISTMAS_SUMMON_CURRENCY:
    case ITEM_ID_PREMIUM_SUMMON_CURRENCY:
    case ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY:
    case ITEM_ID_VALOR_SUMMON_CURRENCY:
    case ITEM_ID_SEASONAL_SKY_SUMMON_CURRENCY:
      return true;
    default:
      return false;
  }
}

}  // namespace velmora::ConsumableItemSystem
