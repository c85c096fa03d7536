#pragma once

#include "core/ownership/ref.h"
#include "game/data/campaigns/campaign_preview_data.h"

namespace velmora {

class RandomArea;

// What the card of an area on the list of campaigns shows.
class CampaignPreviewManager {
 public:
  static constexpr char DESCRIPTION[] = "Find <color=#{0}>{1} orbs</color> to rank up your heroes";
  static constexpr char CONTINUE[] = "Continue";
  static constexpr char START[] = "Start!";

  CampaignPreviewData CreateCampaignPreviewData(const Ref<RandomArea>& area) const;
};

}  // namespace velmora
