/*
 * Turns the reward statistics of a chest into the cells of a chance dialog. The constructor takes
 * the heading from the chest and everything else from the provider, through static builders that
 * all end in the same helper. Single rewards go into one flat list, the orbs into a list per slot.
 * Neither the chest nor the provider is stored here, so the result shows them as they were when it
 * was built.
 */
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"

#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"
#include "game/save/chests/player_chest.h"
#include "screens/ui/sprites/async_sprite_provider.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {
namespace {

ChanceStatsCellViewModel Cell(SpriteRef sprite, RangeType range, std::string description, float chance) {
  return {.asyncSpriteProvider = MakeRef<AsyncSpriteProvider>(std::move(sprite)),
          .range = {range.lowerBound, range.upperBound},
          .description = std::move(description),
          .chance = chance};
}

}  // namespace

ChestStatsDialogViewModel::ChestStatsDialogViewModel(const AbstractPlayerChest& chest,
                                                     const IChestRewardsStatsProvider& provider) {
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  titleText = "Chest Info";
  imageTopText = ToString(chest.rarity);
  imageLowerText = Format("Level {0}", chest.level);
  imageSprite = store.chests.GetClosedSprite(chest.rarity, chest.type);
  // The braced list fixes the order of the cells, and an empty optional leaves no gap. Its
  // elements are const, so each is taken by value to be moved from.
  for (auto cell : {GoldCellViewModel(provider), XpCellViewModel(provider), DiamondsCellViewModel(provider)}) {
    if (cell) singleItemViewModels.push_back(std::move(*cell));
  }
  multiItemsViewModels = EvoItemCellViewModel(provider);
}

std::optional<ChanceStatsCellViewModel> ChestStatsDialogViewModel::GoldCellViewModel(
    const IChestRewardsStatsProvider& provider) {
  const GenericChestItemStats gold = provider.GoldStats();
  return Cell(PrefabeStoreManager::Instance().goldSprite, gold.range, "Gold", gold.chance);
}

std::optional<ChanceStatsCellViewModel> ChestStatsDialogViewModel::XpCellViewModel(
    const IChestRewardsStatsProvider& provider) {
  const GenericChestItemStats xp = provider.XpStats();
  // Counted in experience items: each is worth its value in experience.
  int32_t perItem = 1;
  // The first item with the id decides. Without a match the factor stays 1 and the range shows the
  // bare number of items.
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
    if (item && item->itemID == xp.itemId) {
      perItem = item->value;
      break;
    }
  }
  // With items worth 50 each, a range of 2 to 5 items shows as 100 to 250. The chance is passed on
  // unscaled.
  const RangeType range{xp.range.lowerBound * perItem, xp.range.upperBound * perItem};
  return Cell(PrefabeStoreManager::Instance().xpSprite, range, "XP", xp.chance);
}

std::optional<ChanceStatsCellViewModel> ChestStatsDialogViewModel::DiamondsCellViewModel(
    const IChestRewardsStatsProvider& provider) {
  const std::optional<GenericChestItemStats> diamonds = provider.DiamondsItemStats();
  if (!diamonds) return std::nullopt;
  return Cell(PrefabeStoreManager::Instance().diamondSprite, diamonds->range, "Diamonds", diamonds->chance);
}

std::vector<std::vector<ChanceStatsCellViewModel>> ChestStatsDialogViewModel::EvoItemCellViewModel(
    const IChestRewardsStatsProvider& provider) {
  std::vector<std::vector<ChanceStatsCellViewModel>> slots;
  for (const std::vector<GenericChestItemStats>& slot : provider.EvolutionItems()) {
    // The reference holds while the slot is filled, as the outer list grows only on the next pass.
    // A slot without entries still gets its empty list, so the indices match the provider's.
    std::vector<ChanceStatsCellViewModel>& cells = slots.emplace_back();
    for (const GenericChestItemStats& entry : slot) cells.push_back(GetChestStatsCellViewModel(entry));
  }
  return slots;
}

ChanceStatsCellViewModel ChestStatsDialogViewModel::GetChestStatsCellViewModel(const GenericChestItemStats& stats) {
  // Picture and text depend on the rarity alone.
  return Cell(PrefabeStoreManager::Instance().headSprites.EmptyOrbsMap[stats.rarity], stats.range,
              ToString(stats.rarity) + " Orbs", stats.chance);
}

}  // namespace velmora
