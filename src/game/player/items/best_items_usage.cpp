/*
 * Chooses which items to spend to reach a goal, such as an amount of XP. FindBestItemsUsage
 * gathers candidates from the inventory or, if the player's items are to be ignored, from the
 * shop, sorts them by value and hands them to Pick, which works down from the largest. In the
 * result, a positive remainder is a shortfall and a negative one an overshoot. Nothing is taken
 * from the inventory here.
 */
#include <algorithm>
#include <limits>
#include <span>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/math/mathf.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora::ConsumableItemSystem {

namespace {

struct Candidate {
  PurchaseableItemTypes type;
  int32_t itemId;
  int32_t value;
  int32_t available;

  Ref<PlayerConsumableItem> Stack(int32_t amount) const { return MakeRef<PlayerConsumableItem>(type, itemId, amount); }
};

std::vector<Candidate> InventoryCandidates(const Items& playerItems, PurchaseableItemTypes type,
                                           const Items& itemsUsed) {
  std::vector<Candidate> candidates;
  for (const Ref<PlayerConsumableItem>& item : playerItems) {
    if (item->type != type || item->itemAmount <= 0) continue;
    const Ref<ConsumableItemData> definition = DataLoader::GetAnyInventoryItemData(type, item->itemID);
    // Without a definition the value is unknown, so the item cannot be counted towards the goal.
    if (!definition) continue;
    int32_t available = item->itemAmount;
    for (const Ref<PlayerConsumableItem>& used : itemsUsed) {
      // Pieces already planned elsewhere are held back: 5 owned and 3 used leave 2. The clamp
      // below turns a negative rest into 0.
      if (used->itemID == item->itemID) available -= used->itemAmount;
    }
    candidates.push_back({type, item->itemID, definition->value, std::max(available, 0)});
  }
  return candidates;
}

std::vector<Candidate> ShopCandidates(PurchaseableItemTypes type) {
  std::vector<Candidate> candidates;
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
    if (item->type != type || Contains(GameConsts::Shop::ITEMS_NOT_FOR_SALE, item->PurchaseId())) continue;
    // The shop has no stock limit, so the largest integer stands for as many as needed.
    candidates.push_back({type, item->itemID, item->value, std::numeric_limits<int32_t>::max()});
  }
  return candidates;
}

// Takes of the largest candidate, the last, and leaves the rest of the goal to the smaller ones.
ItemsUsage Pick(int32_t goal, std::span<const Candidate> candidates, bool isShop) {
  const Candidate& largest = candidates.back();
  const std::span<const Candidate> smaller = candidates.first(candidates.size() - 1);
  const float ratio = static_cast<float>(goal) / static_cast<float>(largest.value);
  // The smallest item rounds up to cover what is left. Before that, the inventory rounds down and
  // the shop to the nearest: for 270 with a largest value of 100, the inventory takes 2 and leaves
  // 70, while the shop takes 3 and is done with 30 over.
  const int32_t wanted = smaller.empty() ? CeilToInt(ratio) : isShop ? RoundToInt(ratio) : FloorToInt(ratio);
  // A goal already passed wants none; a negative count would hand its overshoot to the smaller items.
  const int32_t amount = std::clamp(wanted, 0, largest.available);
  const int32_t rest = goal - largest.value * amount;
  if (rest <= 0 || smaller.empty()) return {rest, {largest.Stack(amount)}};

  ItemsUsage usage = Pick(rest, smaller, isShop);
  // If the smaller items cannot cover the rest, one more of the largest replaces them all. For 250
  // with five items of 100 and two of 20, 2 leave 50, the small ones reach only 40, and the answer
  // is 3 of 100 with a remainder of -50.
  if (usage.remaining > 0 && amount < largest.available) return {rest - largest.value, {largest.Stack(amount + 1)}};
  if (amount > 0) usage.items.push_back(largest.Stack(amount));
  return usage;
}

}  // namespace

ItemsUsage LevelUpItemsNeeded(const Player& player, int32_t xpNeeded, bool ignorePlayerItems) {
  return FindBestItemsUsage(player.GetConsumableItems(), PurchaseableItemTypes::XP, xpNeeded, ignorePlayerItems);
}

ItemsUsage FindBestItemsUsage(const Items& playerItems, PurchaseableItemTypes type, int32_t goal,
                              bool ignorePlayerItems, const Items& itemsUsed) {
  std::vector<Candidate> candidates =
      ignorePlayerItems ? ShopCandidates(type) : InventoryCandidates(playerItems, type, itemsUsed);
  // Pick reads the last candidate, so an empty list has to stop here, with the whole goal
  // remaining.
  if (candidates.empty()) return {goal, {}};
  SortBy(candidates, &Candidate::value);
  return Pick(goal, candidates, ignorePlayerItems);
}

}  // namespace velmora::ConsumableItemSystem
