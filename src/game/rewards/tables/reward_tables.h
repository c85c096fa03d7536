#pragma once

#include <string>
#include <vector>

#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_bundles_container.h"
#include "game/rewards/tables/orb_reward_data.h"

namespace velmora {

class ContentStore;

struct TileRewardToBundle {
  PlayerReward playerReward;
  std::string rewardBundleLabel;

  void Fields(Archive& a);
};

// Which bundle a stage's tiles draw from, for each regular-plus reward that the stage may have.
struct PlayerRewardTileBundleRow {
  std::string label;
  std::vector<TileRewardToBundle> tileRewardsToBundles;

  void Fields(Archive& a);
};

// The reward tables as they are authored.
struct RewardTables {
  std::vector<RewardValueSprite> rewardValueSprites;
  std::vector<RewardLevelToValue> rewardLevelToValueLookup;
  std::vector<Ref<RewardBundle>> rewardBundles;
  std::vector<PlayerRewardTileBundleRow> playerRewardTileBundleRows;
  OrbRewardData orbRewardData;

  static RewardTables Load(const ContentStore& store);
};

}  // namespace velmora
