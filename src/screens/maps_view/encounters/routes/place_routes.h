#pragma once

#include <map>

#include "screens/maps_view/encounters/routes/presented_event_router.h"

namespace velmora {

// A tile that stays closed until the party brings a certain hero or item; once it does, a side story opens.
class RouteTileRequirement : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// A building or landmark on the tile, through the structure routes.
class RouteStructure : public IEventRoute {
 public:
  RouteStructure();

  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

 private:
  PresentedEventRouter structureRouter;
};

class RouteBoardVehicle : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// Ashore from a vehicle, where the party can stand on foot.
class RouteDisembarkVehicle : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// A vessel cannot land at a building, except a ship at the pits' own quay.
class StructRouteCantReach : public IEventRoute {
 public:
  static constexpr char CANT_REACH_TEXT[] = "Let's get to shore first";

  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
};

// A reward kept inside the building; a tavern so found is announced.
class StructRouteCollectTreasure : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle&) override { return true; }
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// A tower is locked until the stage asks the party to free it; freed, it shows the land around it.
class StructRouteTower : public IEventRoute {
 public:
  static constexpr char LOCKED_TEXT[] = "It's locked...";
  static constexpr char VIEW_TEXT[] = "What a view!";
  static constexpr char FREED_TEXT[] = "I'm free!";
  static constexpr int32_t VIEW_RANGE = 6;

  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

 private:
  void Liberate(const OverworldLocation& playerLocation, OverworldTile& tower, PresentedEventRefBundle& refBundle);

  std::map<OverworldLocation, bool> isLocked;
};

class StructRouteTavern : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
};

// Whatever the building has to say for itself.
class StructRouteDefault : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
};

}  // namespace velmora
