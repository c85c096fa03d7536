#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

// What a marker of the map editor stands for in its stage: where the party starts and leaves, an enemy or a treasure
// of a state, someone or something else that a state puts on a tile, a place that ends a state, and a tile that asks
// for something before it lets the party on.
VELMORA_ENUM(StageMarkerKind, Start = 0, Exit = 1, Enemy = 2, Treasure = 3, Spawn = 4, Goal = 5, Requirement = 6);

struct StageMarker {
  StageMarkerKind kind = StageMarkerKind::Start;
  // The label of the state that it belongs to; empty for the start and the exit.
  std::string questStateId;
  OverworldLocation location;
  // Its place in its state's list in the file; -1 for one that the editor placed.
  int32_t index = -1;

  // The start and the exit belong to the stage, the rest to one of its states.
  bool IsStateSpecific() const { return kind != StageMarkerKind::Start && kind != StageMarkerKind::Exit; }
  // The editor places only these; the others came with the file and can be moved or taken away.
  static bool CanBePlaced(StageMarkerKind kind) {
    return kind != StageMarkerKind::Spawn && kind != StageMarkerKind::Requirement;
  }
};

// The places that a stage's file gives, as markers to move, place and take away. Writing puts them back into the file
// and leaves everything else in it as it was.
struct StageMarkers {
  // The stage's file as it was read.
  std::string file;
  std::vector<std::string> stateLabels;
  std::vector<StageMarker> markers;

  // Throws ContentError for a file that is no stage.
  static StageMarkers Read(std::string_view json);
  // A stage of a new map, from the editor's template: its own id, the map's name as its title, and its places on
  // that map.
  static StageMarkers New(std::string_view templateJson, int32_t mapId, const std::string& title);

  // The one start or exit; none when the file has none.
  const StageMarker* Find(StageMarkerKind kind) const;
  // Puts a marker on the tile: the start and the exit move there, a goal or a treasure is added to the state. One
  // kind of marker stands once on a tile of a state.
  void Place(StageMarkerKind kind, const std::string& questStateId, const OverworldLocation& location);
  // Takes away the markers of the state (and the start and the exit) on the tile; false when there were none.
  bool RemoveAt(const std::string& questStateId, const OverworldLocation& location);

  // A new state after the others, with a label of its own; gives the label.
  std::string AddState();

  std::string Write() const;
};

}  // namespace velmora
