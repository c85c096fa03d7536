#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"

// The signals of the explore scene's bus that its rules hear or fire.
namespace velmora {

class BattleInfo;
class Character;
enum class BattleInfoResult : int32_t;

// ---- What has happened on the map ----

struct PartyReachedLocationSignal {
  OverworldLocation location;
};

struct PlayerRecruitedHeroSignal {
  OverworldLocation location;
  Ref<Character> recruit;
};

struct PlayerRecruitHeroSkippedSignal {
  OverworldLocation location;
  Ref<Character> recruit;
};

struct ExploreBattleCompletedSignal {
  BattleInfoResult result{};
  Ref<BattleInfo> battleInfo;
};

struct TreasureCollectedSignal {
  OverworldLocation location;
};

// The party boarded a vehicle or left it.
struct PlayerChangedVehicleSignal {};

struct NPCRescuedSignal {
  OverworldLocation location;
};

struct SpecialConditionReachedSignal {
  OverworldLocation location;
};

struct LootItemAddedSignal {
  Ref<PlayerReward> reward;
};

// ---- What is asked of the state machine ----

struct LoadSideQuestStateSignal {
  std::string stateId;
};

struct SpawnRequestedSignal {
  OverworldLocation location;
  Ref<PlayerReward> playerReward;
  // Taking it becomes the one condition of the next state.
  bool withVictoryCondition = false;
};

// The bystander of that kind leaves its tile and waits at the location as a recruit.
struct RequestRecruitCharacterSignal {
  OverworldLocation location;
  int32_t charId = 0;
};

// The next state may be loaded.
struct StageStateCompletionEventsFinishedSignal {};

// The map view lifts its fog.
struct RevealMapRequestedSignal {};

// ---- What the state machine announces ----

struct StageStateLoadedSignal {
  Ref<StageState> stageState;
};

// The events that open the current state have all been shown.
struct StageStateStartEventsFinishedSignal {};

struct StageSideStateLoadedSignal {
  Ref<StageState> stageState;
};

// A state with nothing to do is completed before it is announced as loaded.
struct StageStateCompletedSignal {
  Ref<StageState> stageState;
};

struct VictoryConditionMetSignal {
  OverworldLocation location;
  OverworldVictoryCondition overworldVictoryCondition;
};

struct OverworldTileEffectSignal {
  OverworldDynamicTileEffectData data;
  OverworldLocation location;
};

}  // namespace velmora
