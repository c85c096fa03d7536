#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/tables/per_enum_data.h"
#include "game/progress/quests/side_quest_data.h"

namespace velmora {

class ITimeProvider;

// What a live event holds, in a save and in the backend's reply alike. The reply's rewards have yet to be fitted to
// the player, so the two records differ only in the type of their rewards.
template <class Reward, class Tier>
struct LiveEventRecord {
  // Also the id of its leaderboard's cycle.
  std::string id;
  std::string groupId;
  std::string longDescription;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t promotionTime = 0;
  int32_t groupSize = 0;
  std::string groupingName;
  // The hero chosen for orb rewards, or 0.
  int32_t heroId = 0;
  std::vector<int32_t> heroOptions;
  std::vector<Reward> personalRewards;
  std::vector<Reward> subscriberRewards;
  std::vector<Tier> rewardTiers;
  // Points for one unit of activity. The activity decides which of the four applies.
  std::vector<float> exchangeRates;
  PerRarityData<int32_t> exchangeRatesPerRarity;
  PerDifficultyData<int32_t> exchangeRatesPerDifficulty;
  PerTomeTypeData<int32_t> exchangeRatesPerTomeTypes;
  int32_t tokenId = 0;
  BattleScenery backgroundId{};
  bool didShowDialog = false;
  bool isDeleted = false;

  // The keys, in the order that both records write them.
  template <class Visitor>
  void RecordFields(Visitor& a) {
    a("id", id);
    a("groupId", groupId);
    a("longDescription", longDescription);
    a("startTime", startTime);
    a("endTime", endTime);
    a("promotionTime", promotionTime);
    a("groupSize", groupSize);
    a("groupingName", groupingName);
    a("heroId", heroId);
    a("heroOptions", heroOptions);
    a("personalRewards", personalRewards);
    a("subscriberRewards", subscriberRewards);
    a("rewardTiers", rewardTiers);
    a("exchangeRates", exchangeRates);
    a("exchangeRatesPerRarity", exchangeRatesPerRarity);
    a("exchangeRatesPerDifficulty", exchangeRatesPerDifficulty);
    a("exchangeRatesPerTomeTypes", exchangeRatesPerTomeTypes);
    a("tokenId", tokenId);
    a("backgroundId", backgroundId);
    a("didShowDialog", didShowDialog);
    a("isDeleted", isDeleted);
  }
};

// A timed competition. `questID` is the activity that scores, and `variable1Levels` the points for each reward tier.
struct LiveEventData : SideQuestData, LiveEventRecord<ArenaReward, RewardTier> {
  std::string LeaderboardPath() const;

  bool IsRankedEvent() const;
  bool IsLive(const ITimeProvider& clock) const;
  bool IsUpcoming(const ITimeProvider& clock) const;
  bool IsOver(const ITimeProvider& clock) const;
  bool IsRarityBased() const;
  bool IsDifficultyBased() const;
  bool IsTomeTypesBased() const;

  Ref<SideQuestData> GetMutableCopy() const override;
  // The grouping's name, the chosen hero and the dialog flag take no part.
  bool Equals(const LiveEventData& other) const;

  void Fields(Archive& a);
};

}  // namespace velmora
