#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/live/live_event_data.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

struct RewardTierDto {
  std::string ranks;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> rewards;

  void Fields(Archive& a);
};

// A live event as the backend sends it: a `LiveEventData` whose rewards have yet to be fitted to the player.
struct LiveEventDataDto : LiveEventRecord<Ref<UnadjustedPlayerRewardDTO>, RewardTierDto> {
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
