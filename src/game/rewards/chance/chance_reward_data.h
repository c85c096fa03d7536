#pragma once

#include <string>
#include <vector>

#include "core/math/vector3.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

struct SpriteWithScale {
  std::string sprite;
  Vector3 scale = {1, 1, 1};

  void Fields(Archive& a);
};

struct ChanceRewardSpritePack {
  SpriteWithScale closedSprite;
  SpriteWithScale openedSprite;
  SpriteWithScale previewSprite;

  void Fields(Archive& a);
};

// The box of one level.
struct ChanceRewardBaseData {
  std::string displayName;
  int32_t var1Match = 0;  // the level
  ChanceRewardSpritePack spritePack;
  std::vector<RewardBundleWithDrawAmount> rewardBundles;
  std::string descriptionTemplate;  // "{0}" is the number of rewards

  void Fields(Archive& a);
};

// The boxes of one type.
struct ChanceRewardDataObject {
  ChanceRewardType type = ChanceRewardType::Arena;
  std::vector<Ref<ChanceRewardBaseData>> baseData;

  void Fields(Archive& a);
};

}  // namespace velmora
