#pragma once

#include <vector>

#include "engine/render/sorting.h"
#include "engine/view.h"

namespace velmora {

class Ability;
class Character;
class HeroAnimations;
class HexMapVisuals;
struct HeroAction;
enum class CharacterClassEffectTypes : int32_t;

// A hero on the battle board: the figure, its health bar and statuses, the ring of its turn, and the numbers that rise
// when its health changes.
class HeroVisuals : public Component {
 public:
  void Bind(Binder& b) override;

  static constexpr int32_t BOMBARDMENT_PROJECTILE_COUNT = 10;
  static constexpr float BOMBARDMENT_MIN_DELAY_BETWEEN_PROJECTILES_SEC = 0.05f;
  static constexpr float BOMBARDMENT_MAX_DELAY_BETWEEN_PROJECTILES_SEC = 0.30f;

  void Init(Ref<Character> hero, bool isLocal);
  const Ref<Character>& GetCharacter() const { return character; }
  Weak<HeroAnimations> Animations() const { return animations; }
  // The figure itself, which is mirrored to face the other way.
  Weak<SceneObject> Avatar() const { return figureParent; }
  bool IsLocalPlayerHero() const { return isLocalHero; }

  // The attack of one action, from the first move to the attacker's rest: `targets` are what it aims at and `struck`
  // the figures that react. The bombardment and the effects on tiles need the board; without it they are left out.
  Task<> HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets,
                             std::vector<Weak<HeroVisuals>> struck, Weak<HexMapVisuals> hexMap);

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

  // A close-up's copy of a figure: it answers no touch, and rewards on the board take no notice of it.
  bool allowCollisions = true;
  bool isBattleScene = false;

 private:
  void RefreshBar();
  void RefreshStatuses();
  Task<> Rise(Weak<SceneObject> number);
  Task<> Attack(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets, std::vector<Weak<HeroVisuals>> struck,
                Weak<HexMapVisuals> hexMap);
  Task<> FireProjectiles(const Ability& ability, std::vector<Weak<SceneObject>> targets);
  Task<> FireBombardment(Weak<HexMapVisuals> hexMap);
  Task<> Fly(Weak<SceneObject> shot, Vector2 from, Vector2 to);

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
