#pragma once

#include <map>
#include <vector>

#include "core/di/inject.h"
#include "game/rewards/chance/chance_reward.h"

namespace velmora {

// Finds the box of a type and a level. Single answers are empty when there is none.
class IChanceRewardDataManager {
 public:
  virtual ~IChanceRewardDataManager() = default;

  virtual Ref<ChanceRewardBaseData> GetChanceRewardBaseData(const PlayerReward& reward) const = 0;
  virtual Ref<ChanceReward> GetForType(ChanceRewardType type, int32_t rewardLevel) const = 0;
  virtual std::vector<Ref<ChanceReward>> GetAllForType(ChanceRewardType type) const = 0;
};

class ChanceRewardDataManager : public IChanceRewardDataManager {
 public:
  // Throws ContentError when two objects are of one type.
  explicit ChanceRewardDataManager(const std::vector<ChanceRewardDataObject>& chanceRewardDataObjects);

  Ref<ChanceRewardBaseData> GetChanceRewardBaseData(const PlayerReward& reward) const override;
  Ref<ChanceReward> GetForType(ChanceRewardType type, int32_t rewardLevel) const override;
  std::vector<Ref<ChanceReward>> GetAllForType(ChanceRewardType type) const override;

 private:
  std::vector<Ref<ChanceRewardBaseData>> BaseDataOf(ChanceRewardType type) const;
  Ref<ChanceRewardBaseData> BaseDataOf(ChanceRewardType type, int32_t level) const;

  std::map<ChanceRewardType, std::vector<Ref<ChanceRewardBaseData>>> baseDataByType;
  Factory<ChanceReward> chanceRewardFactory;
};

}  // namespace velmora
