#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/math/color.h"
#include "engine/render/camera.h"
#include "engine/view.h"

namespace velmora {

class Character;
class HeroVisuals;
class ParallaxContainer;
class HeroesManager;
class ScaleLocationAnimation;
struct BattleEventArgs;
struct HeroAction;

// The close-up of one blow: the battle's scenery over the board, the hero who acts and those it strikes standing
// large on either side, and the attack played between the first two. An attack and the retaliation that answers it
// play in the same close-up, the two copies trading places.
class BattleSequenceManager : public Component {
 public:
  static constexpr float AVATAR_SIZE = 2.5f;

  void Bind(Binder& b) override;

  // The close-up is on screen while its object is active.
  bool Focus() const { return Object().IsActiveSelf(); }
  void SetFocus(bool value) { Object().SetActive(value); }

  // The tint lies over the scenery, as the night does.
  void SetBackground(int32_t backgroundIndex, Color tint = Color::WHITE);
  // Before the battle resolves the action: makes the copies, or turns the two round for a retaliation.
  void PrepareForSequence(const BattleEventArgs& args, const std::vector<Ref<Character>>& affected);
  Task<> PerformActionSequance(Ref<HeroAction> action);
  void PresentStatUpdates(bool animated);

  // The steps of the opening.
  Task<> ParralaxIntro(float time, Vector2 startPosition);
  std::map<SceneObject*, Vector2> HideActors();
  Task<> IntroduceActors(float time, std::map<SceneObject*, Vector2> finalPositions);

  const std::vector<Weak<HeroVisuals>>& AllCreatedHeroes() const { return allCreatedHeroes; }
  const Ref<HeroAction>& PreparedForAction() const { return preparedForAction; }
  Weak<SceneObject> Background() const { return background; }

 private:
  Task<> Perform(Ref<HeroAction> action);
  Task<> Intro(float time, Vector2 startPosition);
  Task<> Introduce(std::map<SceneObject*, Vector2> finalPositions);
  void DestroyCopies();
  // Of the close-up not yet open: its scenery's pictures at the sizes that it opens through.
  void ForeseeOpening();
  Weak<HeroVisuals> MakeCopy(const HeroVisuals& figure, const SceneObject& standPoint);

  Weak<Camera> mainCamera;
  Weak<HeroesManager> heroesManager;
  Weak<SceneObject> leftPos;
  Weak<SceneObject> rightPos;
  std::vector<TemplateRef> parralaxBackgroundPrefabs;
  std::vector<Weak<HeroVisuals>> allCreatedHeroes;
  // The figures the copies stand for, in the same order.
  std::vector<Weak<HeroVisuals>> originals;
  Ref<HeroAction> preparedForAction;
  Weak<SceneObject> background;
  Weak<ScaleLocationAnimation> zoom;
  Weak<ParallaxContainer> parralax;
  // Where the scenery's pieces stood when it was made; each close-up opens on them again.
  std::vector<std::pair<Weak<SceneObject>, Vector2>> sceneryRest;
};

}  // namespace velmora
