#pragma once

#include "engine/render/sorting.h"
#include "engine/view.h"

namespace velmora {

class Character;
class HeroAnimations;
struct HeroAction;
enum class CharacterClassEffectTypes : int32_t;

// A hero on the battle board: the figure, its health bar and statuses, the ring of its turn, and the numbers that rise
// when its health changes.
class HeroVisuals : public Component {
 public:
  void Bind(Binder& b) override;

  void Init(Ref<Character> hero, bool isLocal);
  const Ref<Character>& GetCharacter() const { return character; }
  Weak<HeroAnimations> Animations() const { return animations; }

  // Shows what changed since the last call. Returns whether anything did.
  bool PresentStatsUpdatesIfAvailable(bool animated);
  void HeroPerformedAction(const HeroAction& action, float cooldown);
  void SetReadyEffect(bool isOn);
  void ShowClassEffect(CharacterClassEffectTypes effect);
  void HideClassEffect();
  void ShowBars(bool isShown);
  void SetSortingRow(int32_t row);
  void FloatText(const std::string& text, Color color);
  // Plays the fall once; the view destroys itself when it ends.
  void Die();
  bool IsDying() const { return dying; }

 private:
  void RefreshBar();
  void RefreshStatuses();
  Task<> Rise(Weak<SceneObject> number);

  Ref<Character> character;
  Weak<HeroAnimations> animations;
  Weak<SceneObject> figureParent;
  Weak<SceneObject> bars;
  Weak<SceneObject> hpFill;
  Weak<SpriteRenderer> hpFillSprite;
  Weak<SceneObject> readyRing;
  Weak<SpriteRenderer> classEffect;
  Weak<SceneObject> statusRow;
  Weak<SortingGroup> sorting;
  TemplateRef floatingNumberPrefab;
  TemplateRef statusIconPrefab;
  Color localColor;
  Color enemyColor;
  Color lowColor;
  std::vector<int32_t> shownStatuses{-1};
  int32_t shownHealth = -1;
  bool isLocalHero = true;
  bool dying = false;
};

}  // namespace velmora
