#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/orb_areas.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/rewards/stages/reward_scale.h"

namespace velmora {

class Archive;
struct CharacterBaseData;
struct PlayerReward;
struct RotatingRewards;

// How the stage screens group the rewards that a stage can give.
VELMORA_ENUM(StageRewardType, Regular = 0, Guaranteed = 1, Today = 2, NewHero = 3, Completion = 4,
             ThreeStarCompletion = 5);

struct StageRewardBundles {
  std::string defaultTileRewardBundle;
  Ref<RewardBundle> inBattleRewardBundle;  // worked out for a play, not stored

  // The tile bundle with gold and experience made far likelier. Made once; empty when there is no tile bundle.
  Ref<RewardBundle> GetInBattleRewardBundle(const IRewardDataContainer& rewardDataContainer);

  void Fields(Archive& a);
};

// What one stage gives at one difficulty.
struct StageRewards {
  static constexpr int32_t XP_SAME_ITEM_LIMIT = 2;

  StageRewardBundles stageRewardBundles;
  std::vector<RewardScale> rewardScales;
  std::vector<ObjectRarity> possibleOrbRarities = {OBJECT_RARITY_ORDER.begin(), OBJECT_RARITY_ORDER.end()};
  int32_t orbAmountToDraw = 0;
  ChestFaction chestFaction = ChestFaction::All;
  std::vector<Ref<PlayerReward>> completion;

  // Set for a play, not stored.
  RewardBundle::Filters bundleRewardFilters;
  Ref<RotatingRewards> rotatingRewards;

  // A base amount under a scale, rounded down: how the stages and the campaigns scale what they give.
  static int32_t CalculateCompletion(float baseValue, float scale);

  bool CanGiveOrbs() const { return !possibleOrbRarities.empty() && orbAmountToDraw > 0; }
  // Those of the completion rewards that the player takes home.
  std::vector<Ref<PlayerReward>> CompletionRewards() const;
  // Experience becomes items, and rewards of one kind are merged.
  void AddCompletionRewards(const std::vector<Ref<PlayerReward>>& rewards);

  std::optional<int32_t> StageHeroOrbId() const;
  // A hero whose orbs the stage may give; may be empty.
  Ref<CharacterBaseData> RandomOrbSelect(const IRewardDataContainer& rewardDataContainer,
                                         const std::vector<OrbAreas>& orbAreas,
                                         const std::vector<int32_t>& charactersToIgnore) const;
  // Draws the day's extra reward from the bundle of that label; may be empty.
  Ref<PlayerReward> RotateOrSetRegularPlus(IRewardDataContainer& rewardDataContainer,
                                           const std::string& regularPlusRewardBundle, bool generateRegularPlus,
                                           PlayerChestLevelsManager* chestLevelsManager) const;

  void Fields(Archive& a);
};

}  // namespace velmora
