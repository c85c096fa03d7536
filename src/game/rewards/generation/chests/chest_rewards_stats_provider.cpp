/*
 * Works out, from the loaded chest data, the ranges and chances that the draw and a preview read.
 * Orb slots are handled alike for chests and sacks: each entry gets its base amount for the level,
 * its range and its share of the slot's weight. All of it happens in the constructors, so later
 * changes to the chest don't reach a provider already built.
 */
#include "game/rewards/generation/chests/chest_rewards_stats_provider.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

namespace {

using SlotStats = std::vector<GenericChestItemStats>;

// Levels count from 1 and the list from 0, so level 3 reads index 2. A level outside the list
// gives 0, and one below 1 also leaves a breadcrumb.
int32_t BaseOrbs(const SingleChestSlotDataInternal& entry, int32_t chestLevel) {
  if (chestLevel < 1)
    ErrorReportWrapper::Breadcrumb(Format("Invalid chest level ({0}) when computing evo items", chestLevel));
  return HasIndex(entry.orbsPerChestLevel, chestLevel - 1) ? entry.orbsPerChestLevel[chestLevel - 1] : 0;
}

SlotStats StatsOfSlot(const SingleChestSlotData& slot, int32_t chestLevel) {
  const auto [lowest, highest] = DataLoader::GetChestOrbsDataObject().GetMinMaxRandomMultiplierValues();
  const int32_t totalWeight = Sum(slot.slotsData, &SingleChestSlotDataInternal::weight);
  SlotStats stats;
  for (const SingleChestSlotDataInternal& entry : slot.slotsData) {
    const int32_t base = BaseOrbs(entry, chestLevel);
    // Raised to 1 before the cut, so even a base of 0 shows at least one orb. A base of 10 with
    // multipliers of 0.8 and 1.25 gives a range of 8 to 12.
    const auto scaled = [&](float by) { return TruncateToInt(std::max(1.f, static_cast<float>(base) * by)); };
    stats.push_back({.range = {scaled(lowest), scaled(highest)},
                     .rarity = entry.orbRarity,
                     .chance = totalWeight > 0 ? static_cast<float>(entry.weight) / static_cast<float>(totalWeight) : 0,
                     .baseAmount = base});
  }
  return stats;
}

std::vector<SlotStats> StatsOfSlots(const OrbsPerRarityData& orbs, int32_t chestLevel) {
  return Select(orbs.slots, [&](const SingleChestSlotData& slot) { return StatsOfSlot(slot, chestLevel); });
}

GenericChestItemStats Certain(GoldSystem::Range range, ObjectRarity rarity) {
  return {.range = {range.first, range.second}, .rarity = rarity, .chance = 1};
}

}  // namespace

OrbSackRewardsStatsProvider::OrbSackRewardsStatsProvider(const AbstractPlayerChest& orbSack) {
  for (const OrbsPerSackRarityData& sack : DataLoader::GetChestOrbsDataObject().allOrbSackRaritiesData) {
    // The slots of every entry with this level are joined; with no match there are no slots, and
    // the sack draws nothing.
    if (sack.rewardLevel == orbSack.level) AddRange(evolutionItems, StatsOfSlots(sack, orbSack.level));
  }
}

ChestRewardsStatsProvider::ChestRewardsStatsProvider(const PlayerChest& chest)
    : rarity(chest.rarity),
      gold(Certain(GoldSystem::GoldRangeForPlayerChest(chest), rarity)),
      evolutionItems(StatsOfSlots(DataLoader::GetChestOrbsDataObject().allChestRaritiesDataMap[rarity], chest.level)) {
  // Filled in by the XP range call, so the item id can be read only after it.
  Ref<ConsumableItemData> xpItem;
  xp = Certain(GoldSystem::XPRangeForPlayerChest(chest, xpItem), rarity);
  xp.itemId = xpItem->itemID;

  const int32_t baseDiamonds = GameConsts::PlayerChestValues::BASE_DIAMOND_CHEST_RARITY(rarity);
  if (baseDiamonds <= 0) return;
  const GoldSystem::Range range = GoldSystem::DiamondRangeForPlayerChest(chest);
  // Leaving diamonds unset tells readers that the chest holds none.
  if (range.second <= 0) return;
  diamonds = Certain(range, rarity);
  diamonds->chance = static_cast<float>(1 - baseDiamonds);
}

Ref<IChestRewardsStatsProvider> NewChestStatsRewardsProvider(const AbstractPlayerChest& chest) {
  if (const auto* kept = dynamic_cast<const PlayerChest*>(&chest)) return MakeRef<ChestRewardsStatsProvider>(*kept);
  return MakeRef<OrbSackRewardsStatsProvider>(chest);
}

}  // namespace velmora
