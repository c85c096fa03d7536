/*
 * Sorts purchasable items into the shop's sections and words their cells, without keeping any
 * state. PurchaseableTypeToPanelType decides which section a kind belongs to, and SectionItems
 * filters by it. For the amount dialog, AllowsAmountChoice comes first and MaxAmount follows,
 * since the latter relies on a price in gold or diamonds.
 */
#include "game/shop/shop/shop_catalogue.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_formatter.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/game_colors.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"

namespace velmora::ShopCatalogue {

// Several kinds share a section; chests, for one, sit with the gold. SectionItems asks this for
// each item it filters, so a kind without a case logs a warning on each pass and shows up under
// Items.
ShopPanelTypes PurchaseableTypeToPanelType(PurchaseableItemTypes type) {
  switch (type) {
    case PurchaseableItemTypes::ConvertDiamonds:
    case PurchaseableItemTypes::Chest:
      return ShopPanelTypes::Coins;
    case PurchaseableItemTypes::BuyDiamonds:
      return ShopPanelTypes::Diamonds;
    case PurchaseableItemTypes::XP:
    case PurchaseableItemTypes::ResetSkills:
    case PurchaseableItemTypes::SpecialCurrency:
    case PurchaseableItemTypes::InstantItem:
    case PurchaseableItemTypes::Anvil:
      return ShopPanelTypes::Items;
    case PurchaseableItemTypes::EvoPack:
      return ShopPanelTypes::Orbs;
    case PurchaseableItemTypes::Artifact:
      return ShopPanelTypes::Artifacts;
    case PurchaseableItemTypes::BuySummonCurrency:
      return ShopPanelTypes::SummonCurrency;
    default:
      VortisanLogger::LogWarning("Could not find the right panel for purchasable: " + ToString(type));
      return ShopPanelTypes::Items;
  }
}

Color PurchaseableTypeToBGColor(ShopPanelTypes type) {
  using namespace GameColors::CommonColorPalette;
  switch (type) {
    case ShopPanelTypes::Diamonds:
      return SHOP_DIAMONDS;
    case ShopPanelTypes::Coins:
      return SHOP_GOLD;
    default:
      return SHOP_ITEMS;
  }
}

std::string SectionTitle(ShopPanelTypes type) {
  switch (type) {
    case ShopPanelTypes::Items:
      return "Items";
    case ShopPanelTypes::Coins:
      return "Gold";
    case ShopPanelTypes::Diamonds:
      return "Diamonds";
    case ShopPanelTypes::Orbs:
      return "Hero Orb Packs";
    case ShopPanelTypes::Artifacts:
      return "Artifacts";
    case ShopPanelTypes::SummonCurrency:
      return "Summon Brews";
    default:
      return {};
  }
}

// Kinds that are not counted, such as ResetSkills and Artifact, ignore the value. Chests take a
// plural: 1 reads "1 Chest" and 3 reads "3 Chests".
std::string EffectString(PurchaseableItemTypes type, int32_t value) {
  switch (type) {
    case PurchaseableItemTypes::ConvertDiamonds:
    case PurchaseableItemTypes::BuyDiamonds:
    case PurchaseableItemTypes::EvoPack:
    case PurchaseableItemTypes::BuySummonCurrency:
    case PurchaseableItemTypes::DailyDiamondsPack:
      return Format("x{0:n0}", value);
    case PurchaseableItemTypes::XP:
      return Format("{0:n0} XP", value);
    case PurchaseableItemTypes::Chest:
      return Format("{0} Chest{1}", value, value == 1 ? "" : "s");
    case PurchaseableItemTypes::ResetSkills:
      return "Re-train";
    case PurchaseableItemTypes::SpecialCurrency:
      return "Explore";
    case PurchaseableItemTypes::InstantItem:
      return Format("{0} Pack", value);
    case PurchaseableItemTypes::Artifact:
      return "Artifact";
    case PurchaseableItemTypes::Anvil:
      return Format("{0}", value);
    // The value becomes seconds and then minutes: at three minutes a point, 20 gives 3600 seconds,
    // which is passed on as 60.
    case PurchaseableItemTypes::TileItem:
      // How long the building holds: each point of the value is three minutes of it.
      return TimeFormatter::FormatBoostTime(value * ConsumableItemSystem::PROTECTION_SECONDS_PER_VALUE / 60, false);
    // An unknown kind is logged as an error, yet the cell still gets the bare number.
    default:
      VortisanLogger::LogError("Unsupported item type");
      return Format("{0}", value);
  }
}

// Keeps the order of the given list; an item is withheld by its purchase id, not by its type.
Items ShopConsumables(const std::vector<Ref<ConsumableItemData>>& all) {
  Items items;
  for (const Ref<ConsumableItemData>& item : all) {
    if (item->gift || item->hideInShop) continue;
    const std::string id = item->PurchaseId();
    if (std::ranges::find(GameConsts::Shop::ITEMS_NOT_FOR_SALE, id) != GameConsts::Shop::ITEMS_NOT_FOR_SALE.end())
      continue;
    items.push_back(item);
  }
  return items;
}

Items SectionItems(const Items& all, ShopPanelTypes type) {
  Items section;
  for (const Ref<IPurchaseableItem>& item : all) {
    if (PurchaseableTypeToPanelType(item->ItemType()) == type) section.push_back(item);
  }
  if (type == ShopPanelTypes::Items) {
    // The rank of -1 puts InstantItem ahead of the kinds ranked by their enum values, so
    // renumbering the enum reorders this section. The sort is stable, which leaves items of one
    // kind in catalogue order.
    const auto rank = [](const Ref<IPurchaseableItem>& item) {
      return item->ItemType() == PurchaseableItemTypes::InstantItem ? -1 : static_cast<int32_t>(item->ItemType());
    };
    StableSort(section, [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  }
  return section;
}

// Each test can only rule an item out. ConvertDiamonds is let through without being an inventory
// item, but its currency must still pass the last test.
bool AllowsAmountChoice(const ConsumableItemData& item) {
  if (item.type == PurchaseableItemTypes::InstantItem) return false;
  // A building's protection costs what the building has already had, so its amount is not the player's to choose.
  if (item.type == PurchaseableItemTypes::TileItem) return false;
  if (!item.inventoryItem && item.type != PurchaseableItemTypes::ConvertDiamonds) return false;
  // A price in orbs or items is charged once for the whole purchase, so only gold and diamonds can be multiplied.
  return item.Currency() == PurchaseCurrency::Gold || item.Currency() == PurchaseCurrency::Diamonds;
}

// Any currency but gold is measured against the diamonds, so call this only for items that
// AllowsAmountChoice accepts.
int32_t MaxAmount(const Player& player, const ConsumableItemData& item) {
  const int64_t balance = item.Currency() == PurchaseCurrency::Gold ? player.Gold() : player.Diamonds();
  // The balance is capped before it is narrowed: 3,000,000,000 becomes 2,147,483,647 rather than
  // wrapping to a negative number.
  return GoldSystem::MaxConsumeableItemsToBuy(item, static_cast<int32_t>(std::min<int64_t>(balance, INT32_MAX)));
}

std::string AddedValueRibbon(int32_t itemValue, int32_t originalValue) {
  // Also keeps a zero original value away from the division below.
  if (originalValue <= 0 || itemValue - originalValue < 1) return {};
  // The cast to float keeps the fraction: 1500 over 1200 is 1.25, so the added value is 25, where
  // whole numbers would give 0.
  return GameConsts::Shop::Sales::AddedValueText(static_cast<float>(itemValue) / originalValue * 100.0f - 100.0f);
}

}  // namespace velmora::ShopCatalogue
