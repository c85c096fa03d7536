#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/effects/environment_effects_config.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;
struct OverworldTileRequirement;
struct OverworldTileSpawnInfo;
struct PlayerReward;
enum class SpawnTileType : int32_t;

VELMORA_ENUM(StageStateAvailability, Everytime = 0, FirstTimeOnly = 1, NotFirstTime = 2);

// A setup state is never played: it hands its tiles on to the next state.
VELMORA_ENUM(StageStateType, Normal = 0, Setup = 1);

VELMORA_ENUM(StageConditionType, VisitTile = 0, DefeatEnemy = 1, RecruitHero = 2, RescueNPC = 3, CollectObject = 4,
             SpecialCondition = 5);

VELMORA_ENUM(MainEventType, Cutscene = 0, AreaUpdate = 1, StoryDialog = 2, PermanentlyRemoveHero = 3, Announcement = 4);

VELMORA_ENUM(AreaUpdateSubType, HeroReady = 0, SpecialLoot = 1, EnemyAppeared = 2, BossAppeared = 3, RevealMap = 4,
             RecruitAppeared = 5);

VELMORA_ENUM(ShowDirectionType, Left = 0, Right = 1);

// Something to be done at one place before a state ends.
struct OverworldVictoryCondition {
  using ConditionType = StageConditionType;

  OverworldVictoryCondition() = default;
  OverworldVictoryCondition(OverworldLocation location, ConditionType type) : type(type), location(location) {}

  ConditionType type = ConditionType::VisitTile;
  OverworldLocation location;

  bool operator==(const OverworldVictoryCondition&) const = default;

  void Fields(Archive& a);
};

// A scripted moment at the start or the end of a state.
struct InStateEvent {
  MainEventType mainType = MainEventType::Cutscene;
  AreaUpdateSubType areaUpdateType = AreaUpdateSubType::HeroReady;
  Ref<PlayerReward> reward;
  std::string content;  // a cutscene id, or the text to show
  int32_t charId = 0;
  ShowDirectionType dialogDirection = ShowDirectionType::Left;

  void Fields(Archive& a);
};

// One objective of a stage, with what it puts on the map.
struct StageState {
  using AvailabilityType = StageStateAvailability;

  StageState() = default;
  StageState(std::string label, std::string shortDescription, std::string iconSprite);
  StageState(std::string label, AvailabilityType availability, std::string shortDescription);

  std::string label;  // saves remember collected rewards under it
  std::string shortDescription;
  AvailabilityType availability = AvailabilityType::Everytime;
  std::string iconSprite;
  std::vector<OverworldVictoryCondition> victoryConditions;
  std::vector<Ref<OverworldTileSpawnInfo>> spawnInfos;
  std::vector<Ref<OverworldTileRequirement>> tileRequirements;
  std::vector<InStateEvent> onStartStateEvents;
  std::vector<InStateEvent> onCompletedStateEvents;
  StageStateType stateType = StageStateType::Normal;
  EnvironmentEffectsConfig environmentEffectsConfig;
  std::string backgroundMusicClipReference;

  // The first one there of that type, or empty.
  Ref<OverworldTileSpawnInfo> GetSpawnInfosByLocation(const OverworldLocation& location, SpawnTileType tileType) const;

  void Fields(Archive& a);
};

}  // namespace velmora
