#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Campaign;
class ChanceReward;
class ICampaignRewardProvider;

VELMORA_ENUM(MilestoneStepState, Default = 0, Completed = 1, Current = 2);

struct MilestoneStepDto {
  std::string label;
  Ref<ChanceReward> reward;
  MilestoneStepState stepState = MilestoneStepState::Default;
};

// Five map levels of a campaign at a time, the one in play among them, each with its barrel.
class MilestonesSliderViewModel {
 public:
  static constexpr int32_t NUMBER_OF_MILESTONES = 5;
  static constexpr char LEVEL_LABEL[] = "Level {0}";

  const std::vector<MilestoneStepDto>& GetStatesDto(const Campaign& campaign);
  const std::vector<MilestoneStepDto>& MilestoneStepDtos() const { return milestoneStepDtos; }
  static MilestoneStepState GetStepStateFromMapLevel(const Campaign& campaign, int32_t index);
  // The index of the step in play, -1 when none is.
  int32_t CurrentIndex() const;

 private:
  std::vector<MilestoneStepDto> milestoneStepDtos;
  Inject<ICampaignRewardProvider> rewardProvider;
};

}  // namespace velmora
