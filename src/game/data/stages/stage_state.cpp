/*
 * Builds the states of a stage, finds their tile entries by place and names the stored fields of
 * states, events and victory conditions for the archive.
 */
#include "game/data/stages/stage_state.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// `availability` keeps its default, Everytime.
StageState::StageState(std::string label, std::string shortDescription, std::string iconSprite)
    : label(std::move(label)), shortDescription(std::move(shortDescription)), iconSprite(std::move(iconSprite)) {}

StageState::StageState(std::string label, AvailabilityType availability, std::string shortDescription)
    : label(std::move(label)), shortDescription(std::move(shortDescription)), availability(availability) {}

// Place and type both have to match, as a place can hold entries of different types. StageData
// compares the result by identity to follow an entry from state to state, so this must hand out
// the stored entry and not a copy.
Ref<OverworldTileSpawnInfo> StageState::GetSpawnInfosByLocation(const OverworldLocation& location,
                                                                SpawnTileType tileType) const {
  return Find(spawnInfos, [&](const auto& spawn) { return spawn->location == location && spawn->type == tileType; });
}

void OverworldVictoryCondition::Fields(Archive& a) {
  a("type", type);
  a("location", location);
}

void InStateEvent::Fields(Archive& a) {
  a("mainType", mainType);
  a("areaUpdateType", areaUpdateType);
  a("reward", reward);
  a("content", content);
  a("charId", charId);
  a("dialogDirection", dialogDirection);
}

// The strings are the keys of the stored data, so changing one cuts the field off from stages
// stored under the old key.
void StageState::Fields(Archive& a) {
  a("label", label);
  a("shortDescription", shortDescription);
  a("availability", availability);
  a("iconSprite", iconSprite);
  a("victoryConditions", victoryConditions);
  a("spawnInfos", spawnInfos);
  a("tileRequirements", tileRequirements);
  a("onStartStateEvents", onStartStateEvents);
  a("onCompletedStateEvents", onCompletedStateEvents);
  a("stateType", stateType);
  a("environmentEffectsConfig", environmentEffectsConfig);
  a("backgroundMusicClipReference", backgroundMusicClipReference);
}

}  // namespace velmora
