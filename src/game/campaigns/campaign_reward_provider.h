#pragma once

#include <cstdint>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class ChanceReward;
class IChanceRewardDataManager;
struct CampaignRewardBoxDistributionObject;
struct PlayerReward;
enum class SagaDifficulty : int32_t;

// The barrel that a completed map level of a campaign pays, by difficulty and level.
class ICampaignRewardProvider {
 public:
  virtual ~ICampaignRewardProvider() = default;

  // Empty when the chance data has no box of that level.
  virtual Ref<ChanceReward> GetChanceRewardForLevel(SagaDifficulty sagaDifficulty, int32_t campaignLevel) const = 0;
  // Everything that any barrel of the difficulty may hold, similar rewards merged.
  virtual std::vector<Ref<PlayerReward>> GetPossibleRewardsForDifficulty(SagaDifficulty sagaDifficulty) const = 0;
};

class CampaignRewardProvider : public ICampaignRewardProvider {
 public:
  Ref<ChanceReward> GetChanceRewardForLevel(SagaDifficulty sagaDifficulty, int32_t campaignLevel) const override;
  std::vector<Ref<PlayerReward>> GetPossibleRewardsForDifficulty(SagaDifficulty sagaDifficulty) const override;

 private:
  Inject<IChanceRewardDataManager> chanceRewards;
  Inject<CampaignRewardBoxDistributionObject> distribution;
};

}  // namespace velmora
