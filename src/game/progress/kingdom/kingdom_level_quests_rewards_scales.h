#pragma once

namespace velmora {

class Archive;

// What a castle level multiplies the rewards of daily, weekly and monthly quests by.
struct KingdomLevelQuestsRewardsScales {
  static const KingdomLevelQuestsRewardsScales DEFAULT;

  float goldRewardScale = 1.0f;
  float xpRewardScale = 1.0f;
  float orbRewardScale = 1.0f;

  bool operator==(const KingdomLevelQuestsRewardsScales&) const = default;
  void Fields(Archive& a);
};

inline constexpr KingdomLevelQuestsRewardsScales KingdomLevelQuestsRewardsScales::DEFAULT{};

}  // namespace velmora
