#pragma once

#include <string>

#include "engine/view.h"
#include "game/maps/editing/stage_markers.h"

namespace velmora {

// A mark on the map editor's map for a place of its stage; the editor puts one on each place whenever they change.
class StageLocation : public Component {
 public:
  void Show(const StageMarker& shown) { marker = shown; }
  const StageMarker& Marker() const { return marker; }
  const OverworldLocation& location() const { return marker.location; }

 private:
  StageMarker marker;
};

// Where the party starts the stage.
class StageStartLocation : public StageLocation {};
// Where it leaves, once the last state is done.
class StageExitLocation : public StageLocation {};

// A mark that belongs to one state of the stage.
class OverworldTileStateSpecificEditor : public StageLocation {
 public:
  const std::string& questStateId() const { return Marker().questStateId; }
};

// An enemy, a treasure or someone else that the state puts on the tile.
class OverworldTileSpawnEditor : public OverworldTileStateSpecificEditor {};
// A tile that asks for something before the party may step on it.
class OverworldTileRequirementEditor : public OverworldTileStateSpecificEditor {};
// A place that ends the state.
class QuestVictoryLocationEditor : public OverworldTileStateSpecificEditor {};

}  // namespace velmora
