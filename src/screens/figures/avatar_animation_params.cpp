/*
 * Controls what a figure shows while it lives: its weapons and items, projectiles, death effect,
 * skin and boost flames. Once it has a hero, LateUpdate periodically compares the hero's skin and
 * boost with what was last shown and changes only what differs. The remaining methods act when
 * called, mostly by switching scene objects on and off. The recipe starts as null and is read
 * without a check, so it must be set before projectiles or death are asked about.
 */
#include "screens/figures/avatar_animation_params.h"

#include <algorithm>

#include "core/async/frame_loop.h"
#include "core/di/project_services_locator.h"
#include "core/random/game_random.h"
#include "engine/assets/assets.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "screens/figures/figure_builder.h"

namespace velmora {

namespace {

// Counted in frames, not time: one refresh a second at 60 frames per second, one every two seconds
// at 30.
constexpr int FRAMES_BETWEEN_REFRESHES = 60;
constexpr int32_t SECONDS_OF_SHRINKING = 86'400;
constexpr float SMALLEST_FLAMES = 0.7f;

}  // namespace

void BoostFlames::SetFlamesColor(Color color) {
  for (const auto& sprite : backSprites) sprite->SetColor(color);
}

bool AvatarAnimationParams::IsNonHumanFlyer() const { return character && character->BaseId() == Character::BAT_ID; }

std::string AvatarAnimationParams::HeroDiedSound() const {
  return HasDeathEffect() ? "figures/crumble" : "figures/fall";
}

TemplateRef AvatarAnimationParams::DeathEffectPrefab() const {
  return HasDeathEffect() ? GetAssets().LoadTemplate("figures/bone_dust") : nullptr;
}

// An empty result means there is nothing to shoot, which is what HasProjectile tests. Ask that
// first, because InstantiateProjectile appends the result to a template path as it is.
std::string AvatarAnimationParams::ProjectileKind(bool isAllyProjectile) const {
  // Only light and nature are sent to friends.
  if (isAllyProjectile) return recipe->projectile == "holy" || recipe->projectile == "nature" ? recipe->projectile : "";
  return ThrowingWeapon() ? "thrown" : recipe->projectile;
}

Weak<SceneObject> AvatarAnimationParams::InstantiateProjectile(bool isAllyProjectile) {
  const auto projectile = Instantiate("figures/projectiles/" + ProjectileKind(isAllyProjectile), GetScene().Root());
  const auto weapon = weapons.front()->GetInChildren<SpriteRenderer>();
  // A thrown weapon flies with the sprite the first weapon wears at that moment, so it looks the
  // same in the air as in the hand.
  if (weapon && ThrowingWeapon() && !isAllyProjectile)
    projectile->GetInChildren<SpriteRenderer>()->SetSprite(weapon->GetSprite());
  return projectile;
}

void AvatarAnimationParams::ActivateGhostTrail(bool isDead) {
  if (ghostTail) ghostTail->SetActive(isDead);
}

void AvatarAnimationParams::ToggleDefaultEquipment(bool isOn) {
  for (const auto& hat : hats) hat->SetActive(isOn);
  SetWeaponVisibility(isOn);
}

void AvatarAnimationParams::SetWeaponVisibility(bool isVisible) {
  for (const auto& weapon : weapons) weapon->SetActive(isVisible);
}

void AvatarAnimationParams::ToggleMiningEquipment(bool isOn) {
  if (NoMiningEquip()) return;
  miningHelmet->SetActive(isOn);
  miningPickaxe->SetActive(isOn);
}

void AvatarAnimationParams::ShowItemInHand(const PickableDisplayParams::DisplayParams& displayParams) {
  if (NoMiningEquip()) return;
  SetWeaponVisibility(false);
  // The pickaxe object serves as the holder for whatever item is shown. HideItemInHand leaves its
  // placement and sprite as they are, so each call sets position, rotation, scale and sprite anew.
  miningPickaxe->SetActive(true);
  miningPickaxe->SetLocalPosition(displayParams.position);
  miningPickaxe->SetRotation(displayParams.rotation);
  miningPickaxe->SetScale(displayParams.scale);
  miningPickaxe->Get<SpriteRenderer>()->SetSprite(displayParams.sprite);
}

void AvatarAnimationParams::HideItemInHand() {
  if (NoMiningEquip()) return;
  SetWeaponVisibility(true);
  miningPickaxe->SetActive(false);
}

void AvatarAnimationParams::LateUpdate() {
  // The first update with a hero runs on whatever frame it falls, so a new figure need not wait up
  // to 59 frames for its skin. A hero set later in place of another waits for the next multiple of
  // 60.
  if (!character || (!firstUpdate && FrameLoop::Current().FrameCount() % FRAMES_BETWEEN_REFRESHES != 0)) return;
  RefreshSkin(character->SkinId());
  RefreshBoost();
  firstUpdate = false;
}

void AvatarAnimationParams::ShowHeadOnly() {
  if (joints.empty()) return;
  SceneObject& root = *joints.front();
  const auto children = root.Children();
  const bool hasNeck = std::ranges::any_of(children, [](const auto& child) { return child->Name() == "Neck"; });
  // Without a neck the loop below would hide every child, so such a figure is left whole.
  if (!hasNeck) return;
  for (const auto& child : children) child->SetActive(child->Name() == "Neck");
}

// A skin that put nothing on is asked for again at the next refresh.
void AvatarAnimationParams::RefreshSkin(int32_t skinId) {
  if (skinId == presentedSkinId) return;
  if (ProjectServicesLocator::Locate<FigureBuilder>().Dress(*this, skinId)) presentedSkinId = skinId;
}

void AvatarAnimationParams::RefreshBoost() {
  const bool isDue = timeToShowBoost <= FrameLoop::Current().Time();
  const bool isBoosted = character->IsBoosted();
  if (isDue && isBoosted && !boostVisuals) CreateBoostVisuals();
  // Still null if no boost has been seen, the delay is running or the hero gave no boost status;
  // the next refresh tries again.
  if (!boostVisuals) return;
  const bool isStale = boostVisuals->IsActiveSelf() != isBoosted || boostType != character->Data()->boostType;
  // Only lighting up or changing colour waits for the delay; going out does not. With the delay
  // set at time 10.0, a boost seen at 10.1 stays dark until a refresh at 10.3 or later, but one
  // found ended at 10.1 is hidden at once.
  if (isStale && (isDue || !isBoosted)) ToggleBoostVisuals(isBoosted);
  if (isBoosted && boostVisuals->IsActiveSelf()) UpdateBoostVisuals();
}

// Flames already lit stay lit.
void AvatarAnimationParams::DelayBoostAppearance() { timeToShowBoost = FrameLoop::Current().Time() + 0.3; }

void AvatarAnimationParams::CreateBoostVisuals() {
  if (!character->GetBoostStatus()) return;
  boostVisuals = Instantiate<BoostFlames>("figures/boost_flames", this);
  ToggleBoostVisuals(true);
  const auto flames = boostVisuals->Get<Animator>();
  // A random starting point keeps several boosted figures from flickering in step.
  flames->Play("Flames", GameRandom::Secondary().Range(0.0f, 1.0f));
  // Copied once, at creation: a figure whose animator is off gets flames that stand still too.
  flames->SetEnabled(Get<Animator>()->IsEnabled());
}

void AvatarAnimationParams::ToggleBoostVisuals(bool isBoosted) {
  boostVisuals->SetActive(isBoosted);
  // Recorded even when the flames go out, so that the next refresh does not find them stale again.
  boostType = character->Data()->boostType;
  if (const auto status = isBoosted ? character->GetBoostStatus() : nullptr)
    boostVisuals->SetFlamesColor(status->GetColor());
}

float AvatarAnimationParams::BoostFlamesScale(const Character& hero) {
  const int32_t secondsLeft = hero.BoostSecondsLeft();
  // A boost without an end never shrinks; one in its last second is at its smallest.
  if (secondsLeft > SECONDS_OF_SHRINKING || hero.battleBoosted || (secondsLeft <= 0 && hero.Data()->boostEndTime == 0))
    return 1;
  // With 43,200 seconds left the share is 0.5 and the scale 0.5 * 0.3 + 0.7 = 0.85. A full day
  // gives 1, so the size does not jump when shrinking begins, and a negative rest counts as 0,
  // giving 0.7.
  const float share = static_cast<float>(std::max(secondsLeft, 0)) / SECONDS_OF_SHRINKING;
  return share * (1 - SMALLEST_FLAMES) + SMALLEST_FLAMES;
}

void AvatarAnimationParams::UpdateBoostVisuals() { boostVisuals->Object().SetScale(BoostFlamesScale(*character)); }

}  // namespace velmora
