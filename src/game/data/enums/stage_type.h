/*
 * Tells regular, boss, hero and campaign stages apart.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(StageType, RegularStage = 0, BossStage = 1, HeroStage = 2, CampaignStage = 3);

}  // namespace velmora
