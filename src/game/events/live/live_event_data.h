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

// A timed competition. `questID` is the activity that scores, and `variable1Levels` the points for each reward tier.
struct LiveEventData : SideQuestData {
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
  std::vector<ArenaReward> personalRewards;
  std::vector<ArenaReward> subscriberRewards;
  std::vector<RewardTier> rewardTiers;
  // Points for one unit of activity. The activity decides which of the four applies.
  std::vector<float> exchangeRates;
  PerRarityData<int32_t> exchangeRatesPerRarity;
  PerDifficultyData<int32_t> exchangeRatesPerDifficulty;
  PerTomeTypeData<int32_t> exchangeRatesPerTomeTypes;
  int32_t tokenId = 0;
  BattleScenery backgroundId{};
  bool didShowDialog = false;
  bool isDeleted = false;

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

// The keys a live event has in a save and in the backend's reply, listed once for both records.
template <class Visitor, class Event>
void LiveEventFields(Visitor& a, Event& event) {
  a("id", event.id);
  a("groupId", event.groupId);
  a("longDescription", event.longDescription);
  a("startTime", event.startTime);
  a("endTime", event.endTime);
  a("promotionTime", event.promotionTime);
  a("groupSize", event.groupSize);
  a("groupingName", event.groupingName);
  a("heroId", event.heroId);
  a("heroOptions", event.heroOptions);
  a("personalRewards", event.personalRewards);
  a("subscriberRewards", event.subscriberRewards);
  a("rewardTiers", event.rewardTiers);
  a("exchangeRates", event.exchangeRates);
  a("exchangeRatesPerRarity", event.exchangeRatesPerRarity);
  a("exchangeRatesPerDifficulty", event.exchangeRatesPerDifficulty);
  a("exchangeRatesPerTomeTypes", event.exchangeRatesPerTomeTypes);
  a("tokenId", event.tokenId);
  a("backgroundId", event.backgroundId);
  a("didShowDialog", event.didShowDialog);
  a("isDeleted", event.isDeleted);
}

}  // namespace velmora
