#pragma once

#include <memory>

#include "core/di/inject.h"
#include "core/math/color.h"
#include "game/battle/battle_info.h"
#include "screens/maps_view/encounters/routes/presented_event_router.h"

namespace velmora {

class CampaignLogicStrategySelector;
class IAnalyticsManager;
class IAutoExploreManager;
class ILocalPlayerProvider;
class IRewardDataContainer;
class IStageDataMutator;
struct ExploreSceneMessage;
struct HealingConfiguration;
class IBattleOrchestrator;
struct StageData;

// The tile's characters: a reward they carry, a battle, a prisoner or a chat.
class RouteCharactersExplore : public IEventRoute {
 public:
  RouteCharactersExplore();

  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

 private:
  PresentedEventRouter characterRouter;
};

// A reward lying free on the tile goes to the loot.
class RouteCollectTreasure : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

 private:
  static constexpr Color HEAL_COLOR = {0.45f, 0.95f, 0.4f, 1};

  Inject<HealingConfiguration> healing;
};

// The exit of a campaign stage: the campaign is asked whether its tile may be won, and the party that may not is sent
// back where it came from. The other routes still see the exit tile meanwhile.
class RouteCampaignSpecialVictoryConditionCheck : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation& playerLocation, OverworldTile&, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile&, PresentedEventRefBundle& refBundle) override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<CampaignLogicStrategySelector> strategySelector;
  Inject<IAutoExploreManager> autoExploreManager;
  // Where the party stood on any other tile last.
  OverworldLocation previousLocation;
};

// Nothing to do here.
class RouteDefault : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle&) override { return true; }
  bool Handler(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle&) override { return true; }
};

// Takes the reward a character's tile holds; the character is met as well.
class CharRouteCollectTreasure : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle&) override { return true; }
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// An enemy: the pre-battle dialog, then a fight, a quick battle or flight.
class CharRouteEnemy : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

  void HandlePlayerBattleChoice(PlayerBattleChoice choice);
  void QuickBattleEnded(const Ref<BattleInfo>& battle);
  BattleMapConfig CreateConfigForBattle(const OverworldTile& tile) const;
  EnvironmentEffectsConfig CreateEnvironmentEffectsConfigForBattle(const OverworldTile& tile) const;

 private:
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
  PresentedEventRefBundle* refBundle = nullptr;
};

// A prisoner is freed and runs off.
class CharRouteRescue : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;
};

// The main list, in its order: first the stage's own dynamic routes that take part.
std::vector<std::unique_ptr<IEventRoute>> CreateExploreRoutes(const StageData* stage = nullptr);

}  // namespace velmora
