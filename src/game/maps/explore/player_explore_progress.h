#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/explore/player_inventory.h"
#include "game/progress/story/reward_collection_data.h"

namespace velmora {

class BattleInfo;
class Character;
struct CharacterData;
struct StageState;

// What happened in one run through a stage.
struct PlayerExploreProgress : Tracked {
  explicit PlayerExploreProgress(bool isQuick = false) : isQuickExplore(isQuick) {}

  // Puts loot in the bag, and notes where and in which state it was taken.
  void AddReward(const Ref<PlayerReward>& reward, const OverworldLocation& location, const StageState& stageState);
  void AddRewards(const std::vector<Ref<PlayerReward>>& rewards, const OverworldLocation& location,
                  const StageState& stageState);

  bool isQuickExplore = false;
  PlayerInventory playerInventory;
  std::vector<Ref<BattleInfo>> battleInfos;  // The battles won.
  std::vector<RewardCollectionData> rewardCollection;
  std::vector<Ref<CharacterData>> metCharacters;
  std::vector<Ref<Character>> deletedCharacters;  // Removed for good by a stage event.
};

}  // namespace velmora
