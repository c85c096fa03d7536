#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class IRewardDataContainer;
struct CampaignData;
struct CampaignMapData;

namespace CampaignMapGenerator {

// Scatters a level's hexes, joins a start in the first row to a goal in the last, and numbers the stages outward from
// the start. Without a container the stages get no rewards.
Ref<CampaignMapData> GenerateMap(const CampaignData& data, IRewardDataContainer* rewardDataContainer);

}  // namespace CampaignMapGenerator

}  // namespace velmora
