#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/ref.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/shop/shop/shop_panel_types.h"

namespace velmora {

class IPurchaseableItem;
class Player;
struct ConsumableItemData;

// What the shop's sections hold and how their cells read.
namespace ShopCatalogue {

using Items = std::vector<Ref<IPurchaseableItem>>;

ShopPanelTypes PurchaseableTypeToPanelType(PurchaseableItemTypes type);
// The colour of a cell's tray in a section: the diamonds' and the gold's own, the items' for every other.
Color PurchaseableTypeToBGColor(ShopPanelTypes type);
// "Gold" for Coins; other sections without a title of their own give an empty text.
std::string SectionTitle(ShopPanelTypes type);
// The amount that a cell shows for an item of that kind.
std::string EffectString(PurchaseableItemTypes type, int32_t value);
// The game's own items that the shop sells: not gifts, not hidden, not withheld from sale.
Items ShopConsumables(const std::vector<Ref<ConsumableItemData>>& all);
// The items of one section, in the order that it shows them: InstantItem first among Items, then by kind.
Items SectionItems(const Items& all, ShopPanelTypes type);

// How many the confirmation dialog may buy at once: only an item priced in gold or diamonds that goes into the
// inventory, or gold itself, is sold by the dozen; everything else is one at a time.
bool AllowsAmountChoice(const ConsumableItemData& item);
// The most that the player's balance of the item's own currency pays for; at least 1.
int32_t MaxAmount(const Player& player, const ConsumableItemData& item);
// "x{0}" for twice the value, "+{0:0}%" below that; empty without added value.
std::string AddedValueRibbon(int32_t itemValue, int32_t originalValue);

}  // namespace ShopCatalogue

}  // namespace velmora
