/*
 * Fills in the artifact of an item reward, or the faction and level of a chest reward. Both
 * strategies gather the candidates that pass the filters and are not in the recent queues, pick
 * one at random, queue it and write it into the reward. Process then caches the written field
 * under the group. With no candidate left, the pick leaves the reward and the queues untouched and
 * returns false.
 */
#include "game/rewards/generation/treasure_selection_strategies.h"

#include "core/collections/list_functions.h"
#include "core/random/random_picks.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/player.h"
#include "game/rewards/generation/selection_strategy_filters.h"
#include "game/save/chests/player_chest.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/treasury/treasury_configuration.h"

namespace velmora {

namespace {

// A row for the faction is enough; the row's other values are not looked at.
bool IsSoldInTreasury(ChestFaction faction) {
  return Exists(TreasuryConfiguration::REGULAR_FACTION_PROBABILITIES,
                [&](const auto& row) { return row.faction == faction; });
}

}  // namespace

bool RandomArtifactSelectionStrategy::IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const {
  return unadjusted.rewardType == RewardType::item &&
         unadjusted.var1 == static_cast<int32_t>(PurchaseableItemTypes::Artifact);
}

bool RandomArtifactSelectionStrategy::ReadDataFromCache(const std::string& groupId,
                                                        UnAdjustedPlayerReward& unadjusted) {
  return Recall(groupId, CacheKey::Artifact, unadjusted.itemId);
}

void RandomArtifactSelectionStrategy::WriteDataToCache(const std::string& groupId,
                                                       const UnAdjustedPlayerReward& unadjusted) {
  Remember(groupId, CacheKey::Artifact, unadjusted.itemId);
}

bool RandomArtifactSelectionStrategy::ProcessInternal(UnAdjustedPlayerReward& unadjusted) {
  // An artifact is out if its id or its type was picked recently, so one queued type removes all
  // artifacts of that type.
  const auto eligible = Where(DataLoader::GetAllArtifactsData(), [&](const Ref<ArtifactData>& artifact) {
    return SelectionStrategyFiltersProvider::IsArtifactWhitelisted(*artifact, unadjusted.selectionStrategy->filters) &&
           !queues->ContainsItem(artifact->itemID) && !queues->ContainsArtifactType(artifact->artifactType);
  });
  if (eligible.empty()) return false;

  const Ref<ArtifactData> artifact = RandomElement(eligible);
  queues->AddItem(artifact->itemID);
  queues->AddArtifactType(artifact->artifactType);
  unadjusted.itemId = artifact->itemID;
  return true;
}

bool RandomChestFactionStrategy::IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const {
  return unadjusted.rewardType == RewardType::chest;
}

bool RandomChestFactionStrategy::ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) {
  // var1 packs faction and level, so later rewards of the group get both as they stood at the
  // first choice, even if the chest level has since risen; the rarity in itemId stays the reward's
  // own.
  return Recall(groupId, CacheKey::ChestFactionAndLevel, unadjusted.var1);
}

void RandomChestFactionStrategy::WriteDataToCache(const std::string& groupId,
                                                  const UnAdjustedPlayerReward& unadjusted) {
  Remember(groupId, CacheKey::ChestFactionAndLevel, unadjusted.var1);
}

bool RandomChestFactionStrategy::ProcessInternal(UnAdjustedPlayerReward& unadjusted) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const auto eligible = Where(AbstractPlayerChest::ALL_FACTIONS, [&](ChestFaction faction) {
    return IsSoldInTreasury(faction) && player->HasVisitedTavern(faction) &&
           SelectionStrategyFiltersProvider::IsChestFactionWhitelisted(faction,
                                                                       unadjusted.selectionStrategy->filters) &&
           !queues->ContainsChestFaction(faction);
  });
  if (eligible.empty()) return false;

  const ChestFaction faction = RandomElement(eligible);
  // The authored faction has to be read before var1 is overwritten, because the level comes from
  // the player's chest level for that faction, not for the one just picked.
  const ChestFaction authored = PlayerChestProvider::SplitChestRewardVar1Data(unadjusted.var1).faction;
  const int32_t level = player->ChestLevelsManager()->ChestLevelAndTotalXp(authored).first;
  // itemId carries the rarity and goes in unchanged; just the new var1, the second of the pair, is
  // stored.
  unadjusted.var1 =
      PlayerChestProvider::CreateItemIdAndVar1(static_cast<ObjectRarity>(unadjusted.itemId), level, faction).second;
  queues->AddChestFaction(faction);
  return true;
}

}  // namespace velmora
