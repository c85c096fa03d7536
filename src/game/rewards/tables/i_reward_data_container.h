#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/enums/object_rarity.h"
#include "game/data/enums/orb_areas.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_bundle.h"

namespace velmora {

class Archive;
class PlayerChestLevelsManager;
struct CharacterBaseData;
struct RewardWithRange;

struct RewardBundleWithDrawAmount {
  std::string rewardBundleLabel;
  int32_t amountToDraw = 0;

  void Fields(Archive& a);
};

// The game's reward tables, and the draws that are made from them.
class IRewardDataContainer {
 public:
  virtual ~IRewardDataContainer() = default;

  // An unknown label is warned about and gives the first bundle. Empty only when the game has no bundles at all.
  virtual Ref<RewardBundle> GetRewardBundle(const std::string& label) const = 0;
  virtual std::vector<Ref<RewardBundle>> GetRewardBundles(const std::vector<std::string>& labels) const = 0;
  virtual std::vector<std::string> GetAllRewardBundleLabels() const = 0;
  // The bundle that a stage's tiles draw from while it has that regular-plus reward; empty when there is none.
  virtual Ref<RewardBundle> GetTileRewardBundle(const PlayerReward& regularPlusReward,
                                                const std::string& tableLabel) const = 0;
  virtual std::vector<std::string> GetAllTileRewardBundleLabels() const = 0;
  // 1 for a pair that the table lacks.
  virtual int32_t GetRewardTypeAndLevelBaseValue(RewardType rewardType, int32_t rewardLevel) const = 0;
  // The picture for that amount; empty when there is none.
  virtual std::string GetRewardSprite(RewardType rewardType, int32_t value) const = 0;

  virtual PlayerRewards GenerateRewards(int32_t amount, const std::string& label,
                                        const std::vector<RewardScale>& rewardScales = {},
                                        const RewardBundle::Filters& filters = {}, int32_t characterId = 0) = 0;
  virtual Ref<PlayerReward> GenerateRewardFromLevelAndType(RewardType rewardType, int32_t rewardLevel,
                                                           const std::vector<RewardScale>& rewardScales = {},
                                                           int32_t chosenCharacterId = 0,
                                                           PlayerChestLevelsManager* chestLevelsManager = nullptr) = 0;
  // Empty for an unknown hero.
  virtual Ref<PlayerReward> GenerateOrbPack(int32_t characterId, std::optional<int32_t> forceAmount = {}) const = 0;
  // Draws a rarity first, and is empty when the areas have no hero of it. Never a quest hero.
  virtual Ref<CharacterBaseData> RandomCharacterOrbSelect(const std::vector<OrbAreas>& orbAreas,
                                                          const std::vector<ObjectRarity>& rarities,
                                                          const std::vector<int32_t>& charactersToIgnore) const = 0;

  // The least and the most of each reward that these draws can give.
  virtual std::vector<Ref<RewardWithRange>> GetPossibleRangedRewards(
      const std::vector<RewardBundleWithDrawAmount>& bundles) const = 0;
};

}  // namespace velmora
