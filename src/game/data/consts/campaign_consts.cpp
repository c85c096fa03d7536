/*
 * Turns campaign enum values into text for display.
 */
#include "game/data/consts/campaign_consts.h"

#include "game/campaigns/records/campaign_data.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora::GameConsts {

namespace Campaign {

// The cast is unchecked, so an undefined number reaches EnumName as it is.
std::string CampaignDifficultyLevelsNames(int32_t diff) {
  return std::string(EnumName(static_cast<velmora::SagaDifficulty>(diff)));
}

std::string VictoryConditionToCampaign(CampaignVictoryConditionType victoryCondition) {
  using enum CampaignVictoryConditionType;
  switch (victoryCondition) {
    // Shares the text of ClearAll; conditions not listed here get the default text.
    case Rescue:
    case ClearAll:
      return "Clear all areas";
    case ClearVillages:
    case ArtifactsHunt:
      return "Clear all villages";
    default:
      return "Get to the target";
  }
}

}  // namespace Campaign

}  // namespace velmora::GameConsts
