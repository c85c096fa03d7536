#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class BattleHex;
class Character;
class IAnalyticsManager;
struct BattleActionData;
struct BattleSceneParts;
struct HeroAction;

// The player's orders: the choice of a hero, the tap on a hex, the press and hold that picks the hex a blow is struck
// from, and the defend button. An order that the battle takes is played by the action sequence.
class BattleOrders {
 public:
  explicit BattleOrders(BattleSceneParts& scene) : scene(scene) {}

  void HeroSelected(Ref<Character> hero);
  void ClearSelections();
  void HexStartedClicking(BattleHex& hex);
  void HexClicked(BattleHex& hex);
  void SkipClicked();
  void ActionRequested(Ref<HeroAction> action);

  // The hex of a blow chosen by a press and hold lasts until the next tap, selection or action.
  void ClearPrecisionTarget() { precisionTarget = nullptr; }
  // The hero whose action is being played, whichever side it is on; none once a chain of actions is over.
  void HeroActing(const Ref<Character>& hero);
  void NoHeroActing() { actingHero = nullptr; }

 private:
  Task<> ShowPrecisionModeIfNeeded(BattleHex* hex);
  // A tap while no hero of the player's waits for an order gives none, as ever, but over the enemy that acts it is
  // told why.
  void TellItIsTheEnemysTurn();
  // In a scripted battle a tap off the one order that the script takes gives none, but over the hero it is told where
  // the order lies, once a turn.
  void TellWhereTheOrderLies();
  // The order that a scripted battle's record plays next, if any.
  const BattleActionData* ScriptedOrder() const;
  BattleHex* ScriptedMeleeHex(const BattleActionData& order) const;

  BattleSceneParts& scene;
  bool precisionPending = false;
  BattleHex* precisionTarget = nullptr;
  Task<> precisionCoroutine;
  // Whether a tap while it is the other side's turn has already been answered that it is.
  Ref<Character> actingHero;
  bool toldWhoseTurn = false;
  bool toldWhereToTap = false;

  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
