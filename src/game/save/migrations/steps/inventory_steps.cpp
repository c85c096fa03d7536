/*
 * Adjusts saved items, chest levels and skins to changed game rules, editing PlayerData in place
 * and sending compensation through Announce. The chest steps share the same faction records: one
 * turns total experience into a level and empties the counter, the other reads that counter as
 * progress towards the next level. AddInventorySteps ties the functions to their Migrations
 * values.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/player/items/consumable_item_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"

namespace velmora {

// Items, skins and chest levels.

namespace {

using namespace StepTools;

// A stack goes when the game data has an entry with the same id and type that is not an inventory
// item. Stacks without a matching entry stay.
void MigrationRemoveUnwantedConsumableItemsFromInventory(PlayerData& data) {
  std::erase_if(data.consumableItems, [](const auto& stack) {
    const auto item = Find(DataLoader::GetConsumbaleItems(), [&](const auto& each) {
      return each->itemID == stack->itemID && each->type == stack->type;
    });
    return item && !item->inventoryItem;
  });
}

// The second level took any experience at all, the third 1,230, and each one after that twice as much.
int32_t ChestLevelForTotalXp(int32_t totalXp) {
  // Zero or negative experience means level 1. With 2,460 the loop starts at level 2, passes 1,230
  // and 2,460 and stops at 4,920 with level 4, if the maximum allows it.
  if (totalXp <= 0) return 1;
  int32_t level = 2;
  for (int32_t needed = 1230; totalXp >= needed && level < GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL; needed *= 2)
    ++level;
  return level;
}

void MigrateChestLevelsUpdate(PlayerData& data) {
  // The exchange hands over the old total and leaves zero, so the same experience is not counted
  // again within the new level.
  for (const auto& faction : data.chestXpLevels)
    faction->level = ChestLevelForTotalXp(std::exchange(faction->totalXp, 0));
}

void MigrationChestEconomy(PlayerData& data) {
  const auto& needed = GameConsts::ChestLevels::CHEST_XP_REQUIRED_FOR_NEXT_LEVEL;
  for (const auto& faction : data.chestXpLevels) {
    // The table is indexed by the current level, and a level outside it is left alone. A faction
    // gains at most one level here, and experience beyond the requirement is dropped.
    if (!HasIndex(needed, faction->level) || faction->totalXp < needed[faction->level]) continue;
    ++faction->level;
    faction->totalXp = 0;
  }
}

// Skins for the player's own heroes come first, one for each hero; skins for others make up the number.
DataLoader::Artifacts SelectSkinsToAward(const PlayerData& data, int32_t count) {
  DataLoader::Artifacts forOwned, forOthers, chosen;
  for (const auto& skin : DataLoader::GetSkinsData()) {
    if (skin->series != ArtifactSeries::Night && skin->series != ArtifactSeries::Snow) continue;
    const bool isOwned =
        Exists(skin->allowedHeroes, [&](int32_t kind) { return HasHeroOfKind(data.characters, kind); });
    (isOwned ? forOwned : forOthers).push_back(skin);
  }

  std::vector<int32_t> dressed;
  while (Count(chosen) < count && !forOwned.empty()) {
    const Ref<ArtifactData> skin = TakeRandomElement(forOwned);
    // A skin is passed over if one of its heroes is already dressed. Once chosen, it marks every
    // hero that may wear it, so a shared skin uses up several heroes.
    if (Exists(skin->allowedHeroes, [&](int32_t kind) { return Contains(dressed, kind); })) continue;
    AddRange(dressed, skin->allowedHeroes);
    chosen.push_back(skin);
  }
  AddRange(chosen, RandomElements(forOthers, count - Count(chosen)));
  return chosen;
}

void MigrationCompensateSkins(PlayerData& data) {
  // One skin per ten heroes, kept between 3 and 10: 25 heroes give 3, 57 give 5 and 140 give 10.
  const auto skins = SelectSkinsToAward(data, std::clamp(Count(data.characters) / 10, 3, 10));
  Announce(data, "migration_skins_compensation", "Skins for all hero ranks",
           Select(skins, [](const auto& skin) { return MakeRef<PlayerReward>(*skin); }),
           "Along with the hero visual updates, skins are now available for all hero ranks. As skins pricing has also "
           "changes, we are including a few free random skins for everyone. Have fun fitting your heroes with fresh "
           "skins :)");
}

void MigrationSwapArenaForValor(PlayerData& data) {
  using namespace ConsumableItemSystem;
  if (!DidCompleteStage(NormalSaga(data), TAVERN_STAGE)) return;
  const int32_t arenaBrews = Sum(data.consumableItems, [](const auto& item) {
    return item->itemID == ITEM_ID_ARENA_SUMMON_CURRENCY ? item->itemAmount : 0;
  });
  // Adding 9 before dividing rounds up, and the final 1 is the gift: 23 brews give 3 + 1 = 4, and
  // no brews still give 1.
  Announce(data, "migration_reward_valor_brews", "Valor Summon Is Here",
           {Item(ITEM_ID_VALOR_SUMMON_CURRENCY, (arenaBrews + 9) / 10 + 1)},
           "My lord,\nWe've buffed up the arena summon and renamed it to Valor Summon. From now on you will always get "
           "a Valor hero when summoning using the new brew type!\nIn addition, you will only need a single brew per "
           "summon (instead of 10 brews), so we exchanged your existing arena brews for the new Valor brews (rounded "
           "up) and we added an extra Valor brew from us!");
}

}  // namespace

void AddInventorySteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_REMOVE_UNWANTED_CONSUMABLE_ITEMS_FROM_INVENTORY,
            MigrationRemoveUnwantedConsumableItemsFromInventory);
  steps.Add(MIGRATION_CHEST_LEVELS_UPDATE, MigrateChestLevelsUpdate);
  steps.Add(MIGRATION_CHEST_ECONOMY, MigrationChestEconomy);
  steps.Add(MIGRATION_COMPENSATE_SKINS_ON_CURRENCY_CHANGE, MigrationCompensateSkins);
  steps.Add(MIGRATION_SWAP_ARENA_FOR_VALOR, MigrationSwapArenaForValor);
}

}  // namespace velmora
