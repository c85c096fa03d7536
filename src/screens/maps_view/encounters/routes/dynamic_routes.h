#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/di/inject.h"
#include "screens/maps_view/encounters/routes/explore_routes.h"

namespace velmora {

class IGameProgressManager;
class ILocalPlayerProvider;
struct ExploreSceneMessage;

// A route that a stage names among its dynamic routes, and that decides for itself whether it takes part.
class IDynamicEventRoute : public IEventRoute {
 public:
  virtual bool ShouldAddToStage() = 0;
};

// A small scripted side story of a stage.
class DynamicEventRouteObject : public IDynamicEventRoute {
 public:
  // By the name that a stage gives; empty for an unknown one.
  static std::unique_ptr<DynamicEventRouteObject> Create(std::string_view name);
};

// For a party of five at the very top: a loud neighbour, a door, and who is behind it.
class RouteEasterSkeletonKingPJs : public DynamicEventRouteObject {
 public:
  static constexpr int32_t PJKING_CHAR_ID = 9075;
  static constexpr OverworldLocation NPC_LOCATION{15, 10, 83};
  static constexpr OverworldLocation HOUSE_LOCATION{4, 1, 83};

  RouteEasterSkeletonKingPJs();

  bool ShouldAddToStage() override;
  bool IsRelevant(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                  PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

  int32_t CurrentStepIndex() const { return currentStepIndex; }

 private:
  class RouteStepTalkToNpc : public IEventRoute {
   public:
    bool IsRelevant(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                    PresentedEventRefBundle&) override;
    bool Handler(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
  };

  class RouteStepKnock : public IEventRoute {
   public:
    explicit RouteStepKnock(CharRouteEnemy& routeEnemy) : routeEnemy(routeEnemy) {}
    bool IsRelevant(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                    PresentedEventRefBundle&) override;
    bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                 PresentedEventRefBundle& refBundle) override;

   private:
    CharRouteEnemy& routeEnemy;
    int32_t knockCount = 0;
  };

  Inject<ExploreSceneMessage> intraSceneMessage;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  CharRouteEnemy routeEnemy;
  std::array<std::unique_ptr<IEventRoute>, 2> stepRoutes;
  int32_t currentStepIndex = 0;
};

}  // namespace velmora
