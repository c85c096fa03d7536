/*
 * Gathers texts and numbers for items, healing, tomes, the backpack and item sprites, and declares
 * the lookups for consumable items. The lookups hand back a Ref that can be empty, so callers
 * check it before reading the item.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/data/enums/purchaseable_item_types.h"

namespace velmora {
// The forward declaration is enough to name the Ref; code that reads the item's fields must
// include its full definition.
struct ConsumableItemData;
enum class TomeType : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Items {
inline constexpr char USE_MEMORY_STONE_MESSAGE[] =
    "My lord, should I forget all my training? You will be able to train me again for a reduced cost";

// These are empty when the catalogue lacks the item.
Ref<ConsumableItemData> GetConsumableItemByIdAndType(int32_t itemId, PurchaseableItemTypes type);
// Searches the catalogue again on each call, so keep the result when it is needed repeatedly.
Ref<ConsumableItemData> CHEST_KEY_ITEM_DATA();
Ref<ConsumableItemData> XP_SCROLL_ITEM_DATA();
}  // namespace Items

namespace Items::Healing {
// 300 seconds is five minutes.
inline constexpr int32_t SECONDS_PER_INN_ITEM = 300;
inline constexpr int32_t MAX_INN_ITEMS = 5;
inline constexpr int32_t START_MINOR_POTIONS = 10;
}  // namespace Items::Healing

namespace Items::Power {
inline constexpr float LEVEL_EXPONENT = 1.25f;
}  // namespace Items::Power

namespace Tomes {
inline constexpr char EXCHANGE_TOMES_DIALOG_TITLE[] = "EXCHANGE TOMES";
inline constexpr char EXCHANGE_TOMES_INSTRUCTIONS[] = "Exchange lesser tomes for greater tomes:";

// The rate counts source tomes for one target tome: 5 reads as five of the source for one of the
// target.
std::string ExchangeTomesRate(int32_t exchangeRate, TomeType sourceType, TomeType targetType);
}  // namespace Tomes

namespace Backpack {
inline constexpr char NO_ARTIFACTS[] = "No Artifacts";
inline constexpr char NO_ORBS[] = "No Orbs";
}  // namespace Backpack

namespace CollectibleItemSpriteScales {
inline constexpr float ARTIFACT = 1.1f;
inline constexpr float ANVIL = 0.55f;
inline constexpr float CHEST = 0.55f;
inline constexpr float ENERGY = 1.2f;
inline constexpr float ITEM = 1.5f;
inline constexpr float EVO_ITEM = 1.25f;
inline constexpr float HERO_SOUL = 0.65f;
// Equal to ITEM at present but held separately, so changing one leaves the other alone.
inline constexpr float DEFAULT_REWARD = 1.5f;
}  // namespace CollectibleItemSpriteScales

}  // namespace velmora::GameConsts
