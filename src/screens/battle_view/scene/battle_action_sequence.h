#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "engine/view.h"

namespace velmora {

class BattleHex;
class Character;
class CharacterStoryDialogViewModel;
class HeroVisuals;
struct BattleEventArgs;
struct BattleSceneParts;
struct BattleSpecialEvent;
struct HeroAction;

// Plays every action that the battle resolves, whoever ordered it: the figure readies, the battle resolves the action,
// the figure walks, strikes or is shown close up, the spawned come and go, the numbers change, a script's events run,
// and the clock goes on once the chain of actions is over.
class BattleActionSequence {
 public:
  explicit BattleActionSequence(BattleSceneParts& scene) : scene(scene) {}
  ~BattleActionSequence();

  // Plays the action while the battle runs; does nothing once it is decided.
  void PerformHeroAction(BattleEventArgs args);
  // Whether the blow is played large: a killing blow on the last hero of a side, the local side's miss, critical or
  // block, and the answer to a blow shown so.
  bool ShouldPerformBattleSequence(const BattleEventArgs& args, const std::vector<Ref<Character>>& affected) const;

 private:
  // One action as it is played, from the figure's readying to the hand back.
  struct PlayedAction;

  Task<> PerformActionSequence(BattleEventArgs args);
  Task<> ReadyTheFigure(PlayedAction& played);
  void ShowTheArea(PlayedAction& played);
  void Resolve(PlayedAction& played);
  Task<> AnimateAbility(PlayedAction& played);
  Task<> ShowSpawned(const PlayedAction& played);
  Task<> ShowStatUpdates(const PlayedAction& played);
  Task<> HandBack(const PlayedAction& played);
  Task<> PerformAbilityScreenEffect(int32_t screenEffectId);
  Task<> HandleSpecialEvent(Ref<BattleSpecialEvent> event);
  std::vector<Weak<SceneObject>> GetMovePath(const BattleHex& start, const BattleHex& end) const;
  // The acting hero's figure; one that went astray is found or made again, on the hero's hex.
  Weak<HeroVisuals> FigureToAct(const Ref<Character>& hero);
  Task<> HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets);
  void EndSequenceFocus(const BattleEventArgs& result);

  BattleSceneParts& scene;
  std::vector<Weak<SceneObject>> attackAnimationTargets;
  Inject<CharacterStoryDialogViewModel> characterStoryDialogViewModel;
};

}  // namespace velmora
