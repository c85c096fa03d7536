/*
 * Sets up small reward tables, one chance box and a three-state stage, and puts the tables and the
 * box into the services that the code under test asks. Tests change box, stage or tables and then
 * query the services.
 */
#pragma once

#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/player_test.h"
#include "game/rewards/chance/chance_reward_data_manager.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/reward_data_container.h"

namespace velmora {

// Bundles "gems" (5 diamonds), "xp" (2 scrolls) and "mixed"; a campaign box of level 3; and a stage of empty states.
class RewardTablesTest : public PlayerTest {
 protected:
  RewardTablesTest() {
    tables.rewardBundles = {Bundle("gems", {Reward(RewardType::diamond, 5)}),
                            Bundle("xp", {Reward(RewardType::item, 2, 20)}),
                            Bundle("mixed", {Reward(RewardType::gold, 100), Reward(RewardType::evoItem, 1, 5),
                                             Reward(RewardType::evoItem, 1, 6), Reward(RewardType::diamond, 1)})};
    tables.rewardLevelToValueLookup = {{RewardType::diamond, 2, 40}};
    tables.playerRewardTileBundleRows = {{"plus", {{PlayerReward(RewardType::gold, 1), "xp"}}}};
    tables.orbRewardData.orbAmountProbabilities = {{ObjectRarity::Uncommon, 0, 1, 3}};
    // The tables must be complete by now; a test that adds to them later replaces the container
    // again.
    Replace<IRewardDataContainer, RewardDataContainer>(tables);

    // This is the level that a box reward must carry to find this data.
    box->var1Match = 3;
    box->descriptionTemplate = "Holds {0} rewards";
    // The manager holds the same box object, so bundles that a test sets on it later are seen.
    Replace<IChanceRewardDataManager, ChanceRewardDataManager>(
        std::vector<ChanceRewardDataObject>{{ChanceRewardType::Campaign, {box}}});

    stage.stageRewards = MakeRef<StageRewards>();
    for (const char* label : {"a", "b", "c"}) stage.stageStates.push_back(MakeRef<StageState>(label, "", ""));
  }

  // Looked up on each call, so a container that a test has replaced is found.
  IRewardDataContainer& Tables() { return Get<IRewardDataContainer>(); }

  static Ref<RewardBundle> Bundle(std::string label, const PlayerRewards& rewards) {
    return MakeRef<RewardBundle>(
        RewardBundle{label, Select(rewards, [](const auto& r) { return MakeRef<RewardProbability>(r, 1, 0); })});
  }

  // The state must be 0 to 2, as the index isn't checked. Tiles with the same column share a
  // location, even across states.
  Ref<OverworldTileSpawnInfo> AddTile(size_t state, int32_t column, std::vector<std::string> bundles = {}) {
    const auto tile = MakeRef<OverworldTileSpawnInfo>(OverworldLocation(1, column, 1), SpawnTileType::Reward);
    tile->rewardType = TileRewardType::FromRewardBundle;
    tile->rewardBundleLabels = std::move(bundles);
    return stage.stageStates[state]->spawnInfos.emplace_back(tile);
  }

  RewardTables tables;
  Ref<ChanceRewardBaseData> box = MakeRef<ChanceRewardBaseData>();
  StageData stage;
};

}  // namespace velmora
