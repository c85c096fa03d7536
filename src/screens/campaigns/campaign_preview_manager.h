#pragma once

#include "core/ownership/ref.h"
#include "game/campaigns/records/campaign_preview_data.h"
#include "game/data/consts/campaign_consts.h"

namespace velmora {

class RandomArea;

// What the card of an area on the list of campaigns shows.
class CampaignPreviewManager {
 public:
  static constexpr const auto& DESCRIPTION = GameConsts::Campaign::CAMPAIGN_DESC_FORMAT;
  static constexpr char CONTINUE[] = "Continue";
  static constexpr char START[] = "Start!";

  CampaignPreviewData CreateCampaignPreviewData(const Ref<RandomArea>& area) const;
};

}  // namespace velmora
