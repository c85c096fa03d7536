/*
 * Models one step of a route together with the vehicle used at that point. The first constructor
 * starts a search; the second extends a parent node by one tile and shares its options. The
 * vehicle is given anew at each step, so it can change along the route.
 */
#pragma once

#include "core/ownership/ref.h"
#include "game/maps/paths/grid_search.h"

namespace velmora {

struct OverworldVehicleData;
struct PathOptions;

// A step of the party's way, on foot or by ship.
class AStarOverworldNode final : public GridNode {
 public:
  AStarOverworldNode(GridSearch& search, const OverworldLocation& start, const PathOptions& options,
                     Ref<OverworldVehicleData> vehicleData)
      : GridNode(search, start), options(&options), vehicleData(std::move(vehicleData)) {}
  // Each step costs 1, on foot or by ship.
  AStarOverworldNode(const AStarOverworldNode& parent, const OverworldTile& tile, Ref<OverworldVehicleData> vehicleData)
      : GridNode(parent, tile, 1), options(parent.options), vehicleData(std::move(vehicleData)) {}

  // Empty on foot.
  const Ref<OverworldVehicleData>& VehicleData() const { return vehicleData; }
  // The address of the vehicle object, null on foot; two ships of the same type give different
  // values.
  const void* Carrier() const override { return vehicleData.Get(); }
  double Calculate() const override;

 private:
  std::unique_ptr<GridNode> StepTo(const OverworldTile& tile) const override;
  std::unique_ptr<GridNode> WalkTo(const OverworldTile& tile, bool isGoal) const;
  std::unique_ptr<GridNode> SailTo(const OverworldTile& tile, bool isGoal) const;
  std::unique_ptr<GridNode> EnterIf(bool isAllowed, const OverworldTile& tile,
                                    const Ref<OverworldVehicleData>& vehicle) const;

  // Not owned: the PathOptions given to the first node must outlive every node that descends from
  // it.
  const PathOptions* options;
  Ref<OverworldVehicleData> vehicleData;
};

}  // namespace velmora
