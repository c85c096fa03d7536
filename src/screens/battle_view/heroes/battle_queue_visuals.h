#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"

namespace velmora {

class Character;
class HeroBattleCooldownBar;

// One cell of the turn order: the hero's still figure, its health and cooldown, on the background of its side or of
// the hero next to act.
class SingleHeroQueueVisuals : public Component {
 public:
  using Callback = std::function<void(Ref<Character>)>;

  void Bind(Binder& b) override;
  void Init(Ref<Character> hero, bool isPlayer, bool isReady, Callback onCellClicked);
  void CellClicked();
  const Ref<Character>& GetCharacter() const { return character; }
  // The motionless figure, facing the other way for the opponent's heroes.
  void LoadCharacter(const Ref<Character>& hero, bool isPlayer, bool isReady);
  void LoadDetails(const Ref<Character>& hero, bool isPlayer, bool isReady);

 private:
  Callback onCellClicked;
  Ref<Character> character;
  Weak<SceneObject> heroVisuals;
  Weak<SceneObject> HeroContainer;
  Weak<Image> background;
  Weak<Image> backgroundHP;
  SpriteRef readyBG;
  // Per side: the cell's background first and the health number's third; the second is not used.
  std::vector<SpriteRef> enemyBG;
  std::vector<SpriteRef> playerBG;
  Weak<Text> hpText;
  Weak<HeroBattleCooldownBar> cooldownBar;
};

// The order in which the heroes will act, soonest first.
class BattleQueueVisuals : public Component {
 public:
  void Bind(Binder& b) override;
  // The list is read again on every update, so the dead drop out of it.
  void Init(const std::vector<Ref<Character>>* liveHeroes, SingleHeroQueueVisuals::Callback onCellClicked);
  void UpdateQueue();

 private:
  const std::vector<Ref<Character>>* characters = nullptr;
  SingleHeroQueueVisuals::Callback onCellClicked;
  std::vector<Weak<SingleHeroQueueVisuals>> QueueVisuals;
};

}  // namespace velmora
