#pragma once

#include "game/progress/rewards/bundles/i_reward_data_container.h"

namespace velmora {

// A reward table that has one bundle, of a single gold piece, under every label: a stage is checked with it without
// real reward data, and whatever it draws is plainly a stand-in.
class MockRewardDataContainer final : public IRewardDataContainer {
 public:
  MockRewardDataContainer();

  Ref<RewardBundle> GetRewardBundle(const std::string& label) const override;
  std::vector<Ref<RewardBundle>> GetRewardBundles(const std::vector<std::string>& labels) const override;
  std::vector<std::string> GetAllRewardBundleLabels() const override { return mockLabels; }
  Ref<RewardBundle> GetTileRewardBundle(const PlayerReward& regularPlusReward,
                                        const std::string& tableLabel) const override;
  std::vector<std::string> GetAllTileRewardBundleLabels() const override { return mockLabels; }
  int32_t GetRewardTypeAndLevelBaseValue(RewardType rewardType, int32_t rewardLevel) const override;
  std::string GetRewardSprite(RewardType rewardType, int32_t value) const override;
  PlayerRewards GenerateRewards(int32_t amount, const std::string& label, const std::vector<RewardScale>& rewardScales,
                                const RewardBundle::Filters& filters, int32_t characterId) override;
  Ref<PlayerReward> GenerateRewardFromLevelAndType(RewardType rewardType, int32_t rewardLevel,
                                                   const std::vector<RewardScale>& rewardScales,
                                                   int32_t chosenCharacterId,
                                                   PlayerChestLevelsManager* chestLevelsManager) override;
  Ref<PlayerReward> GenerateOrbPack(int32_t characterId, std::optional<int32_t> forceAmount) const override;
  Ref<CharacterBaseData> RandomCharacterOrbSelect(const std::vector<OrbAreas>& orbAreas,
                                                  const std::vector<ObjectRarity>& rarities,
                                                  const std::vector<int32_t>& charactersToIgnore) const override;
  std::vector<Ref<RewardWithRange>> GetPossibleRangedRewards(
      const std::vector<RewardBundleWithDrawAmount>& bundles) const override;

 private:
  Ref<RewardBundle> mockRewardBundle;
  std::vector<std::string> mockLabels{"mock"};
};

}  // namespace velmora
