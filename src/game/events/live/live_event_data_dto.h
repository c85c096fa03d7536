#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/live/live_event_data.h"
#include "game/progress/rewards/unadjusted_player_reward.h"

namespace velmora {

struct RewardTierDto {
  std::string ranks;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> rewards;

  void Fields(Archive& a);
};

// A live event as the backend sends it: a `LiveEventData` whose rewards have yet to be fitted to the player.
struct LiveEventDataDto {
  std::string id;
  std::string groupId;
  std::string longDescription;
  std::string groupingName;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t promotionTime = 0;
  int32_t groupSize = 0;
  int32_t heroId = 0;
  std::vector<int32_t> heroOptions;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> personalRewards;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> subscriberRewards;
  std::vector<RewardTierDto> rewardTiers;
  std::vector<float> exchangeRates;
  PerRarityData<int32_t> exchangeRatesPerRarity;
  PerDifficultyData<int32_t> exchangeRatesPerDifficulty;
  PerTomeTypeData<int32_t> exchangeRatesPerTomeTypes;
  int32_t tokenId = 0;
  BattleScenery backgroundId{};
  bool didShowDialog = false;
  bool isDeleted = false;
  std::string name;
  int32_t questID = 0;
  std::string shortDescription;
  std::string shortTitle;
  std::string questGraphic;
  QuestVictoryCondition victoryCondition;
  std::string minAppVersion;
  QuestAvailability questAvailability;
  std::vector<int32_t> variable1Levels;
  SideQuestType type{};

  void Fields(Archive& a);
};

struct LiveEventsDto {
  std::vector<LiveEventDataDto> events;

  void Fields(Archive& a);
};

}  // namespace velmora
