#pragma once

#include <string>

namespace velmora {

struct ConsumableItemData;
struct PlayerReward;

// Chooses icons. Each answer is a sprite address, or empty when there is nothing to show.
namespace RewardUtils {

std::string RewardToSprite(const PlayerReward& reward);
std::string ItemToSprite(const ConsumableItemData& item);

}  // namespace RewardUtils

}  // namespace velmora
