/*
 * Tells by the clock whether a campaign stage is over.
 */
#include "game/data/stages/typed_stage_data.h"

#include "core/time/timestamps.h"

namespace velmora {

bool CampaignStageData::IsEnded() const { return IsInPast(campaignEndTime); }

}  // namespace velmora
