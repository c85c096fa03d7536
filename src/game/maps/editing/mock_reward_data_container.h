/*
 * Implements the reward interface inline with fixed answers, so that code which draws rewards can
 * run without any tables. Both label lists name the one label that the bundle carries, so a caller
 * can go from a listed label to its bundle and on to a reward. Apart from building that bundle, no
 * method changes the object, so calls may come in any order and any number.
 */
#pragma once

#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

// A reward table that has one bundle, of a single gold piece, under every label: a stage is checked with it without
// real reward data, and whatever it draws is plainly a stand-in.
class MockRewardDataContainer final : public IRewardDataContainer {
 public:
  MockRewardDataContainer() : mockRewardBundle(MakeRef<RewardBundle>()) {
    // Set here and not in the initializer list, because mockLabels is declared after the bundle
    // and is not yet built there.
    mockRewardBundle->label = mockLabels.front();
    mockRewardBundle->rewardProbabilities.push_back(MakeRef<RewardProbability>(OneGold(), 1, 0));
  }

  // Each caller gets the same bundle, not a copy: a change made through one Ref is seen through
  // the others.
  Ref<RewardBundle> GetRewardBundle(const std::string& /*label*/) const override { return mockRewardBundle; }
  std::vector<Ref<RewardBundle>> GetRewardBundles(const std::vector<std::string>& /*labels*/) const override {
    return {mockRewardBundle};
  }
  std::vector<std::string> GetAllRewardBundleLabels() const override { return mockLabels; }
  Ref<RewardBundle> GetTileRewardBundle(const PlayerReward& /*regularPlusReward*/,
                                        const std::string& /*tableLabel*/) const override {
    return mockRewardBundle;
  }
  std::vector<std::string> GetAllTileRewardBundleLabels() const override { return mockLabels; }
  // With 1, a number multiplied or divided by the base value stays as it was.
  int32_t GetRewardTypeAndLevelBaseValue(RewardType /*rewardType*/, int32_t /*rewardLevel*/) const override {
    return 1;
  }
  std::string GetRewardSprite(RewardType /*rewardType*/, int32_t /*value*/) const override { return {}; }
  PlayerRewards GenerateRewards(int32_t /*amount*/, const std::string& /*label*/,
                                const std::vector<RewardScale>& /*rewardScales*/,
                                const RewardBundle::Filters& /*filters*/, int32_t /*characterId*/) override {
    // A new reward, apart from the one inside the bundle, so changing it leaves the bundle alone.
    return {OneGold()};
  }
  Ref<PlayerReward> GenerateRewardFromLevelAndType(RewardType /*rewardType*/, int32_t /*rewardLevel*/,
                                                   const std::vector<RewardScale>& /*rewardScales*/,
                                                   int32_t /*chosenCharacterId*/,
                                                   PlayerChestLevelsManager* /*chestLevelsManager*/) override {
    return MakeRef<PlayerReward>(RewardType::gold, FROM_LEVEL_GOLD);
  }
  Ref<PlayerReward> GenerateOrbPack(int32_t characterId, std::optional<int32_t> /*forceAmount*/) const override {
    // Passes the id on unchecked, so the reward names whichever hero the caller gave.
    return MakeRef<PlayerReward>(RewardType::evoItem, 1, characterId);
  }
  Ref<CharacterBaseData> RandomCharacterOrbSelect(const std::vector<OrbAreas>& /*orbAreas*/,
                                                  const std::vector<ObjectRarity>& /*rarities*/,
                                                  const std::vector<int32_t>& /*charactersToIgnore*/) const override {
    // The one answer that comes from outside this class: it depends on what DataLoader holds for
    // that id.
    return DataLoader::GetCharactersBaseDataByID(ORB_HERO_ID);
  }
  std::vector<Ref<RewardWithRange>> GetPossibleRangedRewards(
      const std::vector<RewardBundleWithDrawAmount>& /*bundles*/) const override {
    // Even an empty list of bundles gets one entry.
    return {MakeRef<RewardWithRange>(OneGold(), 1, 1)};
  }

 private:
  static constexpr int32_t FROM_LEVEL_GOLD = 100;
  static constexpr int32_t ORB_HERO_ID = 1;

  static Ref<PlayerReward> OneGold() { return MakeRef<PlayerReward>(RewardType::gold, 1); }

  Ref<RewardBundle> mockRewardBundle;
  // The constructor takes the first entry for the bundle's label, so the list must not be empty.
  std::vector<std::string> mockLabels{"mock"};
};

}  // namespace velmora
