/*
 * Checks the amounts actually drawn from chance boxes and map tiles, using the small tables of the
 * shared fixture.
 */
#include "game/progress/rewards/reward_tables_test.h"
#include "game/rewards/tables/spawn_info_reward_util.h"

namespace velmora {
namespace {

TEST_F(RewardTablesTest, ABoxMergesWhatItDraws) {
  // Three draws of 5 diamonds merge into one reward of 15, and one draw of 2 scrolls stays 2.
  box->rewardBundles = {{"gems", 3}, {"xp", 1}};
  const PlayerRewards drawn = Get<IChanceRewardDataManager>().GetForType(ChanceRewardType::Campaign, 3)->DrawRewards();
  EXPECT_THAT(Select(drawn, [](const auto& reward) { return reward->amount; }), ElementsAre(15, 2));
  EXPECT_EQ(Tables().GenerateRewardFromLevelAndType(RewardType::diamond, 2)->amount, 40);
}

TEST_F(RewardTablesTest, ATileGivesFromItsFirstBundleOrItsFixedReward) {
  const auto tile = AddTile(0, 1, {"gems", "xp"});
  const auto reward = [&] {
    return SpawnInfoRewardUtil::GetRewardForTile(*tile, stage.stageRewards.Get(), Tables(), nullptr);
  };
  EXPECT_EQ(*reward(), PlayerReward(RewardType::diamond, 5));
  tile->SetReward(PlayerReward(RewardType::diamond, 9));
  EXPECT_EQ(reward()->amount, 9);
  // NoReward wins over the fixed reward of 9 diamonds, which is still set on the tile.
  tile->rewardType = TileRewardType::NoReward;
  EXPECT_FALSE(reward());
}

}  // namespace
}  // namespace velmora
