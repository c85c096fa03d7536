#pragma once

#include "engine/view.h"
#include "screens/figures/figure_recipe.h"
#include "screens/figures/pickable_display_params.h"

namespace velmora {

class Character;

namespace engine {
class ParticleEmitter;
}

// The flames around a boosted hero.
class BoostFlames : public Component {
 public:
  void Bind(Binder& b) override { b("backSprites", backSprites); }
  void SetFlamesColor(Color color);

 private:
  std::vector<Weak<SpriteRenderer>> backSprites;
};

// On the root of every figure, beside its animator: how it moves, dies and shoots, and what it wears and carries.
// Given a hero, it follows the hero's skin and boost.
class AvatarAnimationParams : public Component {
 public:
  using CustomAnimationType = FigureCustomAnimationType;
  using MovementType = FigureMovementType;
  using DeathType = FigureDeathType;
  using Objects = std::vector<Weak<SceneObject>>;

  void Bind(Binder& b) override { b("AttackKeyFrameEvent", &AvatarAnimationParams::AttackKeyFrameEvent); }
  void SetCharacter(Ref<Character> value) { character = std::move(value); }
  const Ref<Character>& GetCharacter() const { return character; }

  // The moment of an ability's animation at which it hits or lets fly.
  Event<> onAttackKeyFrame;
  void AttackKeyFrameEvent() { onAttackKeyFrame(); }

  CustomAnimationType CustomAnimation() const { return recipe->customAnimation; }
  MovementType CurrentMovementType() const { return recipe->movement; }
  int32_t DeathTypeIntValue() const { return static_cast<int32_t>(recipe->death); }
  bool ThrowingWeapon() const { return recipe->throwingWeapon; }
  bool IsCrossbow() const { return recipe->isCrossbow; }
  bool IsNonHumanFlyer() const;
  // How much taller than an ordinary hero it is.
  float CurrentStatsYDelta() const { return statsYDelta; }
  // From its feet to the top of its still, in its own units.
  float Height() const { return height; }
  bool WithDeathFadeOut() const { return withDeathFadeOut; }
  std::string HeroDiedSound() const;
  bool HasDeathEffect() const { return recipe->death == DeathType::Skeleton; }
  TemplateRef DeathEffectPrefab() const;

  bool HasProjectile(bool isAllyProjectile) const { return !ProjectileKind(isAllyProjectile).empty(); }
  // At the origin of the figure's scene.
  Weak<SceneObject> InstantiateProjectile(bool isAllyProjectile);

  const Objects& Legs() const { return legs; }
  bool HasLegs() const { return !legs.empty(); }
  const Objects& Hats() const { return hats; }
  const Objects& Weapons() const { return weapons; }
  Weak<SceneObject> MannequinPole() const { return mannequinPole; }
  Weak<SceneObject> MiningPickaxe() const { return miningPickaxe; }
  Weak<SceneObject> MiningHelmet() const { return miningHelmet; }
  bool NoGhostTail() const { return !ghostTail; }
  bool NoMiningEquip() const { return !miningPickaxe; }

  bool ShouldShowGhostTrail(bool isDead) const { return ghostTail && ghostTail->IsActiveSelf() != isDead; }
  void ActivateGhostTrail(bool isDead);
  void ToggleDefaultEquipment(bool isOn);
  void SetWeaponVisibility(bool isVisible);
  void ToggleMiningEquipment(bool isOn);
  void ShowItemInHand(const PickableDisplayParams::DisplayParams& displayParams);
  void HideItemInHand();
  // Of the root's pieces, only the neck and what it carries stay shown: a bust.
  void ShowHeadOnly();
  void RefreshSkin(int32_t skinId);
  // -1 until a skin has been put on.
  int32_t PresentedSkinId() const { return presentedSkinId; }
  void RefreshBoost();
  // No flames appear for the next 0.3 s of game time, so that they come after the figure's own entrance.
  void DelayBoostAppearance();
  // How much of their full size the flames have: smaller over the boost's last day.
  static float BoostFlamesScale(const Character& hero);

  bool withDeathFadeOut = true;

 private:
  friend class FigureBuilder;

  void LateUpdate() override;
  std::string ProjectileKind(bool isAllyProjectile) const;
  void CreateBoostVisuals();
  void ToggleBoostVisuals(bool isBoosted);
  void UpdateBoostVisuals();

  std::string charClass;
  const FigureRecipe* recipe = nullptr;
  Objects joints;
  Objects pieces;
  Objects legs;
  Objects hats;
  Objects weapons;
  Weak<SceneObject> ghostTail;
  Weak<SceneObject> mannequinPole;
  Weak<SceneObject> miningPickaxe;
  Weak<SceneObject> miningHelmet;
  float statsYDelta = 0;
  float height = 0;

  Ref<Character> character;
  Weak<BoostFlames> boostVisuals;
  int32_t boostType = 0;
  double timeToShowBoost = 0;
  int32_t presentedSkinId = -1;
  bool firstUpdate = true;
};

}  // namespace velmora
