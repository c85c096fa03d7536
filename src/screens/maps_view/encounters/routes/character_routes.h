#pragma once

#include "core/di/inject.h"
#include "game/battle/battle_info.h"
#include "screens/maps_view/encounters/routes/presented_event_router.h"

namespace velmora {

class IBattleOrchestrator;
class ICharacterCardUIController;
class ILocalPlayerProvider;
struct ExploreSceneMessage;

// A fixed battle of the story: its dialog allows only a fight, and with no heroes of one's own it starts at once.
class CharRouteScriptedEnemyBattle : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

  void HandlePlayerBattleChoice(PlayerBattleChoice choice);

 private:
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  // Only the explore scene has a stage, which may be played by night.
  Inject<ExploreSceneMessage> exploreSceneMessage;
  PresentedEventRefBundle* refBundle = nullptr;
};

// A hero who would join: their card with its recruit button, or, for a unique hero already owned, a goodbye.
class CharRouteRecruit : public IEventRoute {
 public:
  static constexpr char NO_CHARACTERS_BREADCRUMB[] = "Recruit character with no characters on tile";

  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
               PresentedEventRefBundle& refBundle) override;

  void PlayerRecruited(const Ref<Character>& recruit);
  void TryAddToParty(const Ref<Character>& recruit);

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ICharacterCardUIController> characterCard;
  PresentedEventRefBundle* refBundle = nullptr;
  OverworldLocation location;
  OverworldLocation potentialRecruitLocation;
};

// A townsfolk met is remembered for the run; the rescue or chat routes follow.
class CharRouteAddToKnown : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
};

// A chat, unless the character's tile is the stage's last goal.
class CharRouteDefault : public IEventRoute {
 public:
  bool IsRelevant(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) override;
  bool Handler(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle& refBundle) override;
};

}  // namespace velmora
