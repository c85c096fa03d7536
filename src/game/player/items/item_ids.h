/*
 * Names the item ids that the game rules treat specially, and declares the conversions between
 * families of ids and their enums. The conversions count from the first id of a family, so the
 * numbers and the enum values depend on each other: moving an id or reordering an enum changes
 * what existing ids mean. Check an id with IsTomeItem before decoding it as a tome, unless an
 * exception is acceptable.
 */
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "game/player/items/item_kinds.h"
#include "game/rewards/records/reward_type.h"

// The item ids that the rules know by name. A conversion throws std::out_of_range for a value that it has no answer to.
namespace velmora::ConsumableItemSystem {

inline constexpr int32_t ITEM_ID_HP_SMALL = 1;
inline constexpr int32_t ITEM_ID_HP_MEDIUM = 2;
inline constexpr int32_t ITEM_ID_HP_BIG = 3;
inline constexpr int32_t ITEM_ID_FULL_REVIVE = 9;
inline constexpr int32_t ITEM_ID_REVIVE = 10;
inline constexpr int32_t SCOUTING_ID = 12;
inline constexpr int32_t XP_SCROLL_ID = 20;
inline constexpr int32_t XP_POUCH_ID = 21;
inline constexpr int32_t XP_SACK_ID = 22;
inline constexpr int32_t XP_CHEST_ID = 23;
inline constexpr int32_t ITEM_ID_BUILDING_SHEILD = 400;
// Counts as building protection only together with the type TileItem.
inline constexpr int32_t ITEM_ID_BUILDING_PROTECTION = 401;
// The seconds of protection that each point of the protection item's value gives a building.
inline constexpr int32_t PROTECTION_SECONDS_PER_VALUE = 180;
inline constexpr int32_t INSTANT_ITEM_TRAINING_ID = 500;
inline constexpr int32_t INSTANT_ITEM_CHEST_ID = 501;
inline constexpr int32_t ITEM_ID_HAMMER = 912;

// Not one run: the ids jump from 929 to 932 and from 933 to 956, with hero souls, tomes and other
// items between them.
inline constexpr int32_t ITEM_ID_COMMON_SUMMON_CURRENCY = 927;
inline constexpr int32_t ITEM_ID_UNCOMMON_SUMMON_CURRENCY = 928;
inline constexpr int32_t ITEM_ID_ARENA_SUMMON_CURRENCY = 929;
inline constexpr int32_t ITEM_ID_HALLOWEEN_SUMMON_CURRENCY = 932;
inline constexpr int32_t ITEM_ID_CHRISTMAS_SUMMON_CURRENCY = 933;
inline constexpr int32_t ITEM_ID_PREMIUM_SUMMON_CURRENCY = 956;
inline constexpr int32_t ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY = 957;
inline constexpr int32_t ITEM_ID_VALOR_SUMMON_CURRENCY = 960;
inline constexpr int32_t ITEM_ID_SEASONAL_SKY_SUMMON_CURRENCY = 961;

// Must stay consecutive: the id for a rank is 933 plus the rank, from 1 to 6.
inline constexpr int32_t ITEM_ID_HERO_SOUL_1 = 934;
inline constexpr int32_t ITEM_ID_HERO_SOUL_2 = 935;
inline constexpr int32_t ITEM_ID_HERO_SOUL_3 = 936;
inline constexpr int32_t ITEM_ID_HERO_SOUL_4 = 937;
inline constexpr int32_t ITEM_ID_HERO_SOUL_5 = 938;
inline constexpr int32_t ITEM_ID_HERO_SOUL_6 = 939;

// Ordered by class, then by type within the class, which is the order that the conversion formula
// assumes.
inline constexpr int32_t ITEM_ID_BASIC_WISDOM_TOME = 940;
inline constexpr int32_t ITEM_ID_ADVANCED_WISDOM_TOME = 941;
inline constexpr int32_t ITEM_ID_EXPERT_WISDOM_TOME = 942;
inline constexpr int32_t ITEM_ID_BASIC_FORCE_TOME = 943;
inline constexpr int32_t ITEM_ID_ADVANCED_FORCE_TOME = 944;
inline constexpr int32_t ITEM_ID_EXPERT_FORCE_TOME = 945;
inline constexpr int32_t ITEM_ID_BASIC_FAITH_TOME = 946;
inline constexpr int32_t ITEM_ID_ADVANCED_FAITH_TOME = 947;
inline constexpr int32_t ITEM_ID_EXPERT_FAITH_TOME = 948;
inline constexpr int32_t ITEM_ID_BASIC_VALOR_TOME = 949;
inline constexpr int32_t ITEM_ID_ADVANCED_VALOR_TOME = 950;
inline constexpr int32_t ITEM_ID_EXPERT_VALOR_TOME = 951;

// Consecutive in the order of PillarsCurrencyType, so the enum value is the offset from bronze.
inline constexpr int32_t ITEM_ID_PILLARS_CURRENCY_BRONZE = 953;
inline constexpr int32_t ITEM_ID_PILLARS_CURRENCY_SILVER = 954;
inline constexpr int32_t ITEM_ID_PILLARS_CURRENCY_GOLD = 955;

// The two box ids are the bounds that ItemIdToChanceRewardType accepts, so they must stay
// adjacent.
inline constexpr int32_t ITEM_ID_ARENA_REWARD_BOX = 958;
inline constexpr int32_t ITEM_ID_CAMPAIGN_REWARD_BOX = 959;

// The width of one class's block of ids. It must match the number of TomeType values, or ids
// decode to the wrong class and type.
inline constexpr int32_t TOME_TYPES_COUNT = 3;
inline constexpr std::array ALL_TOME_TYPES{TomeType::Basic, TomeType::Advanced, TomeType::Expert};
inline constexpr std::array TOME_TYPE_ORDER = ALL_TOME_TYPES;
inline constexpr std::array ALL_TOME_CLASSES{TomeClass::Wisdom, TomeClass::Force, TomeClass::Faith, TomeClass::Valor};
// Four classes of three types. IsTomeItem compares with the first and last entries only, so the
// list must ascend without gaps.
inline constexpr std::array<int32_t, 12> ALL_TOMES{940, 941, 942, 943, 944, 945, 946, 947, 948, 949, 950, 951};

// Ranks run from 1 to 6; the two functions are inverses.
int32_t HeroSoulItemIdForRank(int32_t rank);
int32_t RankForHeroSoulItemId(int32_t itemId);

bool IsTomeItem(int32_t itemId);
int32_t TomeClassAndTypeToItemId(TomeType type, TomeClass tomeClass);
// The pair holds the type first and the class second, the reverse of the order in the function's
// name.
std::pair<TomeType, TomeClass> ItemIdToTomeClassAndType(int32_t itemId);
// A plain cast, Basic being 0 and Expert 2; unlike the conversions, it checks no range.
constexpr int32_t ToEventExchangeRateIndex(TomeType type) { return static_cast<int32_t>(type); }

int32_t PillarsCurrencyTypeToItemId(PillarsCurrencyType type);
PillarsCurrencyType PillarsCurrencyTypeFromItemId(int32_t itemId);

int32_t ChanceRewardTypeToItemId(ChanceRewardType type);
ChanceRewardType ItemIdToChanceRewardType(int32_t itemId);

// False for an unknown id, without throwing.
bool IsSummonCurrency(int32_t itemId);

}  // namespace velmora::ConsumableItemSystem
