/*
 * Lists, as sentences, what keeps a stage from being played through on its map. Problems looks at
 * the start first, since each search for a way begins there, then at the exit and at the goals and
 * spawns of each state. An empty list means that none of these checks found anything.
 */
#include "game/maps/editing/stage_check.h"

#include "core/text/format.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"

namespace velmora {

namespace {

// A structure is met from a tile beside it.
bool Reaches(const OverworldMap& map, const OverworldLocation& from, const OverworldLocation& to) {
  const PathOptions options{.ignoreCharacters = true, .allowVehicleChange = true, .includeHiddenTiles = true};
  const Ref<OverworldTile> target = map.TryGetTile(to);
  if (!target) return false;
  // Comes before the search, so an empty path from a place to itself is not read as no way.
  if (from == to) return true;
  if (!target->HasStructure()) return !map.GetPath(from, to, options).empty();
  // For a structure at 4,7 these are 5,7, 3,7, 4,8 and 4,6; a diagonal neighbour does not count.
  // One way is enough.
  for (const auto [rows, cols] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const OverworldLocation beside{to.row + rows, to.col + cols, to.mapID};
    if (beside == from || (map.TryGetTile(beside) && !map.GetPath(from, beside, options).empty())) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> StageCheck::Problems(const OverworldMap& map, const StageData& stage) {
  std::vector<std::string> problems;
  const auto offTheMap = [&](const OverworldLocation& location) {
    return location.mapID != map.MapID() || !map.TryGetTile(location);
  };
  if (offTheMap(stage.startLocation)) {
    problems.push_back(Format("The start {0} is not on the map.", stage.startLocation.ToStringNoMap()));
    // Without a start, each exit and goal would be reported as out of reach too.
    return problems;
  }
  if (offTheMap(stage.exitLocation)) {
    problems.push_back("The stage has no exit on the map.");
  } else if (!Reaches(map, stage.startLocation, stage.exitLocation)) {
    problems.push_back(Format("There is no way to the exit {0}.", stage.exitLocation.ToStringNoMap()));
  }
  if (stage.stageStates.empty()) problems.emplace_back("The stage has no state.");
  for (const Ref<StageState>& state : stage.stageStates) {
    if (state->victoryConditions.empty()) problems.push_back(Format("The state {0} has no goal.", state->label));
    for (const OverworldVictoryCondition& goal : state->victoryConditions) {
      if (offTheMap(goal.location)) {
        problems.push_back(Format("A goal of {0} is not on the map.", state->label));
      } else if (!Reaches(map, stage.startLocation, goal.location)) {
        problems.push_back(
            Format("There is no way to the goal {0} of {1}.", goal.location.ToStringNoMap(), state->label));
      }
    }
    for (const Ref<OverworldTileSpawnInfo>& spawn : state->spawnInfos) {
      // Spawns need only a place on the map; no way to them is asked for.
      if (offTheMap(spawn->location)) problems.push_back(Format("A spawn of {0} is not on the map.", state->label));
    }
  }
  return problems;
}

}  // namespace velmora
