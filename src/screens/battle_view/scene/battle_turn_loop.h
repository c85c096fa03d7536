#pragma once

#include "core/async/task.h"
#include "core/ownership/ref.h"

namespace velmora {

class AIPlayer;
class Character;
struct BattleEventArgs;
struct BattleSceneParts;

// The battle's clock: it runs the cooldowns on until a hero is ready, plays the statuses that open a hero's turn, and
// hands each ready hero to the player, to the auto battle or to the enemy's controller.
class BattleTurnLoop {
 public:
  explicit BattleTurnLoop(BattleSceneParts& scene) : scene(scene) {}

  // Steps the clock once a frame until a status, an order or an action is pending.
  Task<> WaitForNextReadyPlayer(float delay);
  void HeroPreTurnStatuses(const BattleEventArgs& args);
  void HeroReadyToActHandler(const BattleEventArgs& args);
  void PlayAIAction(AIPlayer& controller, Ref<Character> hero);
  // A battle whose side has no hero standing, or whose result is set already, ends as soon as it is set up.
  void DecideAlreadyOver();

 private:
  Task<> PerformSingleHeroStatus(BattleEventArgs args);
  // The first status on the board that the player has not met yet is explained, once.
  void ShowNewStatusIfExists();

  BattleSceneParts& scene;
  bool didReportHealContext = false;
};

}  // namespace velmora
