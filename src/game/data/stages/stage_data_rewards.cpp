#include "game/data/stages/stage_data.h"

#include "core/collections/list_functions.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"

namespace velmora {

std::vector<std::string> StageData::AcceptableStateIdsForSpawnInfo(const OverworldTileSpawnInfo& target) const {
  const auto entryOf = [&](const Ref<StageState>& state) {
    return state->GetSpawnInfosByLocation(target.location, target.type);
  };
  bool isInForce = Exists(sideQuestStageStates, [&](const auto& state) { return entryOf(state) == &target; });
  std::vector<std::string> labels;
  for (const Ref<StageState>& state : stageStates) {
    if (const auto entry = entryOf(state)) isInForce = entry == &target;
    if (isInForce && !Contains(labels, state->label)) labels.push_back(state->label);
  }
  return labels;
}

}  // namespace velmora
