#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/story/reward_collection_data.h"

namespace velmora {

class BattleInfo;
class Character;
struct CharacterData;
struct PlayerReward;
struct StageState;

/// What happened in one run through a stage.
struct PlayerExploreProgress {
  bool isQuickExplore = false;
  std::vector<Ref<BattleInfo>> battleInfos;  ///< The battles won.
  std::vector<RewardCollectionData> rewardCollection;
  std::vector<Ref<CharacterData>> metCharacters;
  std::vector<Ref<Character>> deletedCharacters;  ///< Removed for good by a stage event.

  void AddReward(const Ref<PlayerReward>& reward, const OverworldLocation& location, const StageState& stageState);
};

}  // namespace velmora
