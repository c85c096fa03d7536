/*
 * Ties the opening of a campaign to a story stage, whose id is looked up by the campaign's type on
 * each call. An empty id means that no stage opens that type, which gives an empty text, no
 * unlocking and no listing.
 */
#include "game/campaigns/campaign_unlock_manager.h"

#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/campaign_consts.h"
#include "game/maps/areas/random_area_data.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/save/places/player_campaign_progress.h"

namespace velmora {

std::string CampaignUnlockManager::GetUnlockStageString(const Campaign& campaign) const {
  const std::string stageId = unlockConditions->UnlockStageId(campaign.areaData->campaignType);
  if (stageId.empty()) return "";
  return unlockConditions->LockedTooltipText(stageId, "", GameConsts::Campaigns::UNLOCK_CAMPAIGN_FORMAT);
}

bool CampaignUnlockManager::UnlockCampaignIfNeeded(const RandomArea& area, Campaign& campaign) {
  if (!campaign.IsLocked()) return false;
  const std::string stageId = unlockConditions->UnlockStageId(area.data->campaignType);
  // A locked campaign without a stage id stays locked, and a win counts only when it is recorded
  // for Normal.
  if (stageId.empty() || !gameProgressManager->IsComplete(stageId, SagaDifficulty::Normal)) return false;
  // The campaign reads its state from this record, so IsLocked is false from here on and a second
  // call returns false.
  campaign.progress->state = CampaignProgressState::Available;
  return true;
}

bool CampaignUnlockManager::ShouldCampaignBeShown(const Campaign& campaign) const {
  return !unlockConditions->UnlockStageId(campaign.areaData->campaignType).empty();
}

}  // namespace velmora
