/*
 * Maps the table records to their data keys and loads the whole set from the content store.
 * Nothing is checked for repeated labels here; that happens when RewardDataContainer indexes the
 * result.
 */
#include "game/rewards/tables/reward_tables.h"

#include "core/json/archive.h"
#include "game/data/content/content_store.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

void RewardBundleWithDrawAmount::Fields(Archive& a) {
  // The quoted names are the keys in the data, so renaming one means changing the authored content
  // too.
  a("rewardBundleLabel", rewardBundleLabel);
  a("amountToDraw", amountToDraw);
}

void TileRewardToBundle::Fields(Archive& a) {
  a("playerReward", playerReward);
  a("rewardBundleLabel", rewardBundleLabel);
}

void PlayerRewardTileBundleRow::Fields(Archive& a) {
  a("label", label);
  a("tileRewardsToBundles", tileRewardsToBundles);
}

RewardTables RewardTables::Load(const ContentStore& store) {
  // Designated initializers have to follow the order in which RewardTables declares its fields.
  return {.rewardValueSprites = store.LoadFamily<RewardValueSprite>("data/reward_sprites"),
          .rewardLevelToValueLookup = store.LoadFamily<RewardLevelToValue>("data/reward_levels"),
          .rewardBundles = store.LoadFamily<Ref<RewardBundle>>("data/reward_bundles"),
          .playerRewardTileBundleRows = store.LoadFamily<PlayerRewardTileBundleRow>("data/tile_reward_bundles"),
          .orbRewardData = *store.LoadOrDefault<OrbRewardData>("data/orb_rewards")};
}

}  // namespace velmora
