/*
 * Trades gold and salvaged artifacts for the next star of one artifact. All conditions are tested
 * before the first change, so a refusal leaves the player as they were. Once past the checks, the
 * costs and progress computed at the start are used throughout, even as gold, picks and banked
 * points change.
 */
#include "game/heroes/artifacts/artifact_upgrade.h"

#include "game/data/artifacts/artifact_data.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::ArtifactUpgrade {

int32_t Progress(const Player& player, const std::vector<ArtifactPick>& picks) {
  int32_t progress = player.Data().artifactUnusedPoints;
  for (const ArtifactPick& pick : picks) progress += PlayerArtifactsManager::ArtifactUpgradePointsValue(*pick.artifact);
  return progress;
}

bool Upgrade(Player& player, const Ref<ArtifactData>& artifact, const Ref<ArtifactData>& upgraded,
             const Ref<Character>& owner, ArtifactPositions position, const std::vector<ArtifactPick>& picks,
             IAnalyticsManager& analytics) {
  if (!artifact || !upgraded) return false;
  // Both prices come from the artifact at its present star, not from the upgraded one.
  const int32_t cost = PlayerArtifactsManager::ArtifactUpgradeGoldCost(*artifact);
  const int32_t needed = PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*artifact);
  const int32_t progress = Progress(player, picks);
  if (player.Gold() < cost || progress < needed) return false;
  player.SpendGold(cost, GOLD_USAGE);
  player.SideQuestManager().PlayerUpgradedArtifact(needed, *upgraded);
  std::vector<Ref<ArtifactData>> used;
  for (const ArtifactPick& pick : picks) used.push_back(pick.artifact);
  analytics.ReportArtifactUpgraded(*upgraded, owner.Get(), cost, used);
  // This replaces the bank, since progress already includes the old points: 20 banked plus 110
  // from picks, with 100 needed, leaves 30.
  player.Data().artifactUnusedPoints = progress - needed;

  PlayerArtifactsManager& artifacts = player.ArtifactsManager();
  for (const ArtifactPick& pick : picks) {
    if (pick.owner) {
      // Passing false keeps the pick out of the inventory; true would hand it back after its
      // points were counted.
      artifacts.AssignArtifactToHero(nullptr, *pick.owner, pick.position, false);
    } else {
      player.SubtractItemFromInventory(PurchaseableItemTypes::Artifact, pick.artifact->itemID, 1);
    }
  }
  if (owner) {
    // Assigning takes the old grade off the hero first, and false leaves the inventory alone
    // because neither grade was ever in stock.
    artifacts.AssignArtifactToHero(upgraded, *owner, position, false);
  } else {
    player.SubtractItemFromInventory(PurchaseableItemTypes::Artifact, artifact->itemID, 1);
    player.AddItemToInventory(PurchaseableItemTypes::Artifact, upgraded->itemID, 1);
  }
  player.NotifyInventoryChanged();
  return true;
}

}  // namespace velmora::ArtifactUpgrade
