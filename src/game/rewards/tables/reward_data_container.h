/*
 * Declares the container that owns the loaded reward tables and serves them through
 * IRewardDataContainer. The private maps are built from the tables during construction and must
 * agree with them afterwards.
 */
#pragma once

#include <map>

#include "game/rewards/tables/i_reward_data_container.h"
#include "game/rewards/tables/reward_tables.h"

namespace velmora {

// Keeps both the authored lists and keyed maps, because a few answers depend on authored order and
// the rest on a quick lookup by key.
class RewardDataContainer : public IRewardDataContainer {
 public:
  // Throws ContentError for a key that a table has twice.
  explicit RewardDataContainer(RewardTables tables);

  // The ranges of what that many draws among these rewards can give.
  static std::vector<Ref<RewardWithRange>> GetBundlePossibleRangedRewards(const PlayerRewards& rewards, int32_t draws);

  // Callers cannot tell a fallback bundle from a requested one except by its label.
  Ref<RewardBundle> GetRewardBundle(const std::string& label) const override;
  std::vector<Ref<RewardBundle>> GetRewardBundles(const std::vector<std::string>& labels) const override;
  std::vector<std::string> GetAllRewardBundleLabels() const override;
  // Null when the table is unknown or none of its entries resembles the reward; the first similar
  // entry wins.
  Ref<RewardBundle> GetTileRewardBundle(const PlayerReward& regularPlusReward,
                                        const std::string& tableLabel) const override;
  std::vector<std::string> GetAllTileRewardBundleLabels() const override;
  int32_t GetRewardTypeAndLevelBaseValue(RewardType rewardType, int32_t rewardLevel) const override;
  std::string GetRewardSprite(RewardType rewardType, int32_t value) const override;

  // May return fewer rewards than the amount asked for.
  PlayerRewards GenerateRewards(int32_t amount, const std::string& label, const std::vector<RewardScale>& rewardScales,
                                const RewardBundle::Filters& filters, int32_t characterId) override;
  Ref<PlayerReward> GenerateRewardFromLevelAndType(RewardType rewardType, int32_t rewardLevel,
                                                   const std::vector<RewardScale>& rewardScales,
                                                   int32_t chosenCharacterId,
                                                   PlayerChestLevelsManager* chestLevelsManager) override;
  Ref<PlayerReward> GenerateOrbPack(int32_t characterId, std::optional<int32_t> forceAmount) const override;
  // Null when no hero is left after filtering.
  Ref<CharacterBaseData> RandomCharacterOrbSelect(const std::vector<OrbAreas>& orbAreas,
                                                  const std::vector<ObjectRarity>& rarities,
                                                  const std::vector<int32_t>& charactersToIgnore) const override;
  std::vector<Ref<RewardWithRange>> GetPossibleRangedRewards(
      const std::vector<RewardBundleWithDrawAmount>& bundles) const override;

 private:
  // Meant to run once, from the constructor: a second run would meet its own keys and throw.
  void Init();

  // The first bundle in here doubles as the fallback for unknown labels.
  RewardTables tables;
  // Shares its bundles with the tables instead of copying them.
  std::map<std::string, Ref<RewardBundle>> rewardBundlesMap;
  std::map<std::pair<RewardType, int32_t>, int32_t> rewardLevelsToValueMap;
  // Holds copies of the rows' entries in authored order, which decides between several similar
  // ones.
  std::map<std::string, std::vector<TileRewardToBundle>> playerRewardTileBundleRowsMap;
};

}  // namespace velmora
