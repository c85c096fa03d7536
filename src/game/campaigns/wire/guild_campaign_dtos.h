#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/campaigns/wire/campaign_map_dynamic_dto.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/maps/areas/detached_random_area_event_data.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class Archive;

VELMORA_ENUM(CampaignEventType, TileChanged = 0);
VELMORA_ENUM(CampaignTileChangedEventType, TileClaimed = 0, TileCompleted = 1, TileRevealed = 2, TileMadeAvailable = 3,
             PlayerKicked = 4);
VELMORA_ENUM(GoalStatus, InProgress = 0, Completed = 1);

// A column and a row.
struct CoordDto {
  int32_t x = 0;
  int32_t y = 0;

  void Fields(Archive& a);
};

struct CampaignGoalDefinitionDto {
  int32_t amount = 0;
  std::string description;
  CampaignGoalType type{};

  void Fields(Archive& a);
};

// The first completion reward is the goal reward, and the rank is the map level.
struct CampaignBaseDto {
  int64_t creationTime = 0;
  int64_t endTime = 0;
  int64_t removalTime = 0;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> completionRewards;
  std::vector<CampaignGoalDefinitionDto> goals;
  int32_t rank = 0;

  void Fields(Archive& a);
};

struct CampaignRewardOverrideDTO {
  bool isInitialized = false;
  Ref<UnadjustedPlayerRewardDTO> reward;
  int32_t minRewardValue = 0;
  int32_t maxRewardValue = 0;
  ObjectRarity rewardRarity{};
  ChestFaction rewardFaction{};

  void Fields(Archive& a);
};

// What never changes about a tile. The second reward is for those who do not hold it.
struct CampaignMapStaticDto {
  // The keys of the hex's place, by which the server finds it, which `Fields` lists.
  struct Keys {
    static constexpr char X[] = "x";
    static constexpr char Y[] = "y";
  };

  int32_t levelId = 0;
  int32_t level = 0;
  CampaignRewardOverrideDTO mainRewardOverride;
  CampaignRewardOverrideDTO subRewardOverride;
  int32_t x = 0;
  int32_t y = 0;

  void Fields(Archive& a);
};

struct CampaignMapDto {
  // The keys that the server stores and sends on their own, the tiles that change apart from the rest.
  struct Keys {
    static constexpr char START_POSITION[] = "startPosition";
    static constexpr char IMMUTABLE_STATE[] = "immutableState";
    static constexpr char DYNAMIC_STATE[] = "dynamicState";
  };

  CoordDto startPosition;
  std::vector<CampaignMapStaticDto> immutableState;
  std::vector<CampaignMapDynamicDto> dynamicState;

  void Fields(Archive& a);
};

struct CampaignGoalProgressDto {
  CampaignGoalType type{};
  GoalStatus status{};
  int64_t timestamp = 0;

  void Fields(Archive& a);
};

struct CampaignStatsDto {
  int32_t totalTiles = 0;
  int32_t completedTiles = 0;

  void Fields(Archive& a);
};

// The completion time is 0 until the campaign is completed.
struct CampaignProgressDto {
  int64_t completionTime = 0;
  std::vector<CampaignGoalProgressDto> goals;
  CampaignStatsDto stats;

  void Fields(Archive& a);
};

struct FullCampaignDto {
  // The keys that the server sends it under, from the parts that it keeps apart.
  struct Keys {
    static constexpr char BASE_DATA[] = "baseData";
    static constexpr char MAP[] = "map";
    static constexpr char PROGRESS_DATA[] = "progressData";
  };

  CampaignBaseDto baseData;
  CampaignMapDto map;
  CampaignProgressDto progressData;

  void Fields(Archive& a);
};

// The changing part of a campaign.
struct CampaignDynamicDto {
  // The keys that the server sends it under, from the parts that it keeps apart.
  struct Keys {
    static constexpr char PROGRESS_DATA[] = "progressData";
    static constexpr char TILES[] = "tiles";
  };

  CampaignProgressDto progressData;
  std::vector<CampaignMapDynamicDto> tiles;

  void Fields(Archive& a);
};

// The tile as it is afterwards, also when the operation was refused.
struct TileOperationResultDto {
  bool success = false;
  CampaignMapDynamicDto tile;

  void Fields(Archive& a);
};

struct CampaignTileChangedEventDto {
  CampaignTileChangedEventType type{};
  CampaignMapDynamicDto tile;

  void Fields(Archive& a);
};

struct CampaignEventDto {
  // The key that the game orders a campaign's events by, which `Fields` lists with the others.
  struct Keys {
    static constexpr char TIMESTAMP[] = "timestamp";
  };

  CampaignEventType type{};
  int64_t timestamp = 0;
  CampaignTileChangedEventDto data;

  void Fields(Archive& a);
};

// An entry of the guild's list of campaigns.
struct GuildCampaignPresentableDto {
  std::string id;
  bool startedForGuild = false;
  bool closed = false;
  std::string shortTitle;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t removalTime = 0;
  int32_t rank = 0;
  BattleScenery battleScenery{};
  CampaignStatsDto stats;

  void Fields(Archive& a);
};

}  // namespace velmora
