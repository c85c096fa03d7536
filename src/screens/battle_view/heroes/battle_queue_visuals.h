#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"

namespace velmora {

class Character;

// One cell of the turn order: the hero's face, its health, and its side.
class SingleHeroQueueVisuals : public Component {
 public:
  using Callback = std::function<void(Ref<Character>)>;

  void Bind(Binder& b) override;
  void Init(Ref<Character> hero, bool isPlayer, bool isReady, Callback onCellClicked);
  void CellClicked();
  const Ref<Character>& GetCharacter() const { return character; }

 private:
  void LoadDetails(const Character& hero, bool isPlayer, bool isReady);

  Callback onCellClicked;
  Ref<Character> character;
  Weak<Image> portrait;
  Weak<Image> background;
  Weak<Text> hpText;
  Weak<SceneObject> readyMark;
  SpriteRef playerBG;
  SpriteRef enemyBG;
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
  std::vector<Weak<SingleHeroQueueVisuals>> queueVisuals;
};

}  // namespace velmora
