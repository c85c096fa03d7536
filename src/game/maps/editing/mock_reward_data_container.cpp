/*
 * Answers reward questions with fixed values, whatever label, type or level is asked for. The
 * constructor builds one bundle that the bundle getters share, while the generating methods make a
 * new reward at each call. GenerateOrbPack alone uses an argument, and RandomCharacterOrbSelect
 * alone turns to DataLoader.
 */
#include "game/maps/editing/mock_reward_data_container.h"

#include "game/arena/dedovo/reward_with_range.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/maps/rewards/reward_probability.h"

namespace velmora {

namespace {

// Differs from the single gold of the bundle, so a reward made from a level can be told from a
// drawn one.
constexpr int32_t FROM_LEVEL_GOLD = 100;
constexpr int32_t ORB_HERO_ID = 1;

Ref<PlayerReward> OneGold() { return MakeRef<PlayerReward>(RewardType::gold, 1); }

}  // namespace

MockRewardDataContainer::MockRewardDataContainer() : mockRewardBundle(MakeRef<RewardBundle>()) {
  // Both members are ready by the time the body runs, so the list of labels has its first entry.
  mockRewardBundle->label = mockLabels.front();
  mockRewardBundle->rewardProbabilities.push_back(MakeRef<RewardProbability>(OneGold(), 1, 0));
}

// An unknown label gets the bundle too, so a misspelt one does not show up here.
Ref<RewardBundle> MockRewardDataContainer::GetRewardBundle(const std::string& /*label*/) const {
  return mockRewardBundle;
}

std::vector<Ref<RewardBundle>> MockRewardDataContainer::GetRewardBundles(
    const std::vector<std::string>& /*labels*/) const {
  // One bundle in all, not one for each label: three labels or none give the same list.
  return {mockRewardBundle};
}

Ref<RewardBundle> MockRewardDataContainer::GetTileRewardBundle(const PlayerReward& /*regularPlusReward*/,
                                                               const std::string& /*tableLabel*/) const {
  return mockRewardBundle;
}

int32_t MockRewardDataContainer::GetRewardTypeAndLevelBaseValue(RewardType /*rewardType*/,
                                                                int32_t /*rewardLevel*/) const {
  return 1;
}

std::string MockRewardDataContainer::GetRewardSprite(RewardType /*rewardType*/, int32_t /*value*/) const { return {}; }

PlayerRewards MockRewardDataContainer::GenerateRewards(int32_t /*amount*/, const std::string& /*label*/,
                                                       const std::vector<RewardScale>& /*rewardScales*/,
                                                       const RewardBundle::Filters& /*filters*/,
                                                       int32_t /*characterId*/) {
  // The amount does not count: asking for 5 still gives one reward.
  return {OneGold()};
}

Ref<PlayerReward> MockRewardDataContainer::GenerateRewardFromLevelAndType(
    RewardType /*rewardType*/, int32_t /*rewardLevel*/, const std::vector<RewardScale>& /*rewardScales*/,
    int32_t /*chosenCharacterId*/, PlayerChestLevelsManager* /*chestLevelsManager*/) {
  return MakeRef<PlayerReward>(RewardType::gold, FROM_LEVEL_GOLD);
}

Ref<PlayerReward> MockRewardDataContainer::GenerateOrbPack(int32_t characterId,
                                                           std::optional<int32_t> /*forceAmount*/) const {
  // The hero asked for is kept, but a forced amount of 10 still gives 1.
  return MakeRef<PlayerReward>(RewardType::evoItem, 1, characterId);
}

Ref<CharacterBaseData> MockRewardDataContainer::RandomCharacterOrbSelect(
    const std::vector<OrbAreas>& /*orbAreas*/, const std::vector<ObjectRarity>& /*rarities*/,
    const std::vector<int32_t>& /*charactersToIgnore*/) const {
  // Comes back even when its id is among those to ignore, so a caller must not draw again until it
  // gets another.
  return DataLoader::GetCharactersBaseDataByID(ORB_HERO_ID);
}

std::vector<Ref<RewardWithRange>> MockRewardDataContainer::GetPossibleRangedRewards(
    const std::vector<RewardBundleWithDrawAmount>& /*bundles*/) const {
  return {MakeRef<RewardWithRange>(OneGold(), 1, 1)};
}

}  // namespace velmora
