#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class BattleInfo;
class Character;
class ExploreScreens;
class ExploreStateManager;
class IAnnouncementPopups;
class IBattleDialog;
class IExploreMapVisualUtils;
class ISceneContextSignalBus;
class OverworldMap;
class OverworldTile;
class Player;
struct PlayerReward;
struct PlayerExploreProgress;

// What every route may use; one per map.
struct PresentedEventRefBundle {
  Ref<Player> localPlayer;
  Ref<OverworldMap> map;
  IBattleDialog* battleDialog = nullptr;
  PlayerExploreProgress* exploreProgress = nullptr;
  ISceneContextSignalBus* signalBus = nullptr;
  ExploreStateManager* exploreStateManager = nullptr;
  // Lines and figures on the map, and banners over everything; either may be missing, and then nothing is shown.
  IExploreMapVisualUtils* mapVisualUtils = nullptr;
  IAnnouncementPopups* announcements = nullptr;
  // The scene's popups and quick alerts.
  ExploreScreens* exploreScreens = nullptr;
  // Holds the map still while an encounter runs, or lets it go.
  std::function<void(bool)> setTileClicksEnabled;
  // Walks the party to that tile as a tap on it would.
  std::function<void(const OverworldLocation&)> sendPartyBack;
  std::function<void(const Ref<BattleInfo>&)> animateBattleEnded;
  // The character of the tile being routed.
  Ref<Character> character;

  OverworldMap& Map() const { return *map; }
  // Whether the tile's character is one that the player may recruit.
  bool IsPotentialRecruit() const;
  void SayOverParty(const std::string& text) const;
  void SayAsCharacter(const OverworldLocation& location, const std::string& text) const;
  // Moves the tile's one reward into the stage's takings and tells the map it is gone. A reward that `bannerFor` gives
  // a text is announced with it; any other pops up over the tile. Null when the tile holds no single reward.
  Ref<PlayerReward> CollectSingleReward(
      OverworldTile& tile, const std::function<std::optional<std::string>(const PlayerReward&)>& bannerFor) const;
};

// One thing that a tile may mean.
class IEventRoute {
 public:
  virtual ~IEventRoute() = default;

  virtual bool IsRelevant(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                          PresentedEventRefBundle& refBundle) = 0;
  // True when the tile is dealt with, which ends the routing.
  virtual bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                       PresentedEventRefBundle& refBundle) = 0;
};

// A list of fresh routes, in this order.
template <class... Routes>
std::vector<std::unique_ptr<IEventRoute>> MakeRoutes() {
  std::vector<std::unique_ptr<IEventRoute>> routes;
  (routes.push_back(std::make_unique<Routes>()), ...);
  return routes;
}

// Asks its routes in turn what the tile where the party stopped means, until one deals with it.
class PresentedEventRouter {
 public:
  explicit PresentedEventRouter(std::vector<std::unique_ptr<IEventRoute>> presentedEvents)
      : presentedEvents(std::move(presentedEvents)) {}

  void Route(const OverworldLocation& playerLocation, PresentedEventRefBundle& refBundle);

 private:
  std::vector<std::unique_ptr<IEventRoute>> presentedEvents;
};

}  // namespace velmora
