#pragma once

#include <cstdint>
#include <vector>

#include "game/data/enums/character_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/maps/areas/random_area_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_kinds.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {

class Archive;

// A story stage by the numbers the player sees.
struct StageInfo {
  int32_t episode = 0;
  int32_t stage = 0;

  void Fields(Archive& a);
};

// A mission as content describes it. Each kind reads only the fields it needs.
template <class Kind>
struct MissionDto {
  Kind missionType{};
  StageInfo stageInfo;
  int32_t counter = 0;            // A castle mission's target.
  std::vector<int32_t> counters;  // A season mission's target at each level.
  int32_t heroLevel = 0;
  int32_t heroRank = 0;
  int32_t heroAscendLevel = 0;
  int32_t trialsLevel = 0;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  int32_t buildingLevel = 0;
  bool isLifetimeCounter = false;  // Counts over the whole game, not since the last castle upgrade.
  bool isAnyType = false;          // Any kind of trial counts.
  CampaignType campaignType{};
  TomeClass trialType{};
  BuildingType buildingType = BuildingType::Mine;
  EnergyType energyType{};
  CharacterFaction faction{};
  std::vector<ObjectRarity> rarities;
  Quests questType{};            // The counter of a simple mission.
  bool shouldRandomize = false;  // The mission's subject is drawn when the mission is built.

  void Fields(Archive& a);
};

using SeasonMissionDto = MissionDto<MissionType>;
using KingdomMissionDto = MissionDto<KingdomLevelMissionType>;

}  // namespace velmora
