#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

struct CampaignData;
struct CampaignDifficultyScales;
struct RandomAreaData;

namespace CampaignDataGeneration {

// The definition of one map level of an offline area. Without a scale the level is as configured.
Ref<CampaignData> GenerateSingleCampaignLevel(const RandomAreaData& area, int32_t mapLevel,
                                              const CampaignDifficultyScales* difficultyScale = nullptr);

}  // namespace CampaignDataGeneration

}  // namespace velmora
