#include "screens/figures/avatar_animation_params.h"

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

std::string AvatarAnimationParams::ProjectileKind(bool isAllyProjectile) const {
  // Only light and nature are sent to friends.
  if (isAllyProjectile) return recipe->projectile == "holy" || recipe->projectile == "nature" ? recipe->projectile : "";
  return ThrowingWeapon() ? "thrown" : recipe->projectile;
}

Weak<SceneObject> AvatarAnimationParams::InstantiateProjectile(bool isAllyProjectile) {
  const auto projectile = Instantiate("figures/projectiles/" + ProjectileKind(isAllyProjectile), GetScene().Root());
  const auto weapon = weapons.front()->GetInChildren<SpriteRenderer>();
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
  if (!character || (!firstUpdate && FrameLoop::Current().FrameCount() % FRAMES_BETWEEN_REFRESHES != 0)) return;
  RefreshSkin(character->SkinId());
  RefreshBoost();
  firstUpdate = false;
}

void AvatarAnimationParams::RefreshSkin(int32_t skinId) {
  if (std::exchange(presentedSkinId, skinId) != skinId)
    ProjectServicesLocator::Locate<FigureBuilder>().Dress(*this, skinId);
}

void AvatarAnimationParams::RefreshBoost() {
  const bool isBoosted = character->IsBoosted();
  if (isBoosted && !boostVisuals) CreateBoostVisuals();
  if (!boostVisuals) return;
  const bool isStale = boostVisuals->IsActiveSelf() != isBoosted || boostType != character->Data()->boostType;
  if (isStale) ToggleBoostVisuals(isBoosted);
  if (isBoosted && boostVisuals->IsActiveSelf()) UpdateBoostVisuals();
}

void AvatarAnimationParams::CreateBoostVisuals() {
  if (!character->GetBoostStatus()) return;
  boostVisuals = Instantiate<BoostFlames>("figures/boost_flames", this);
  ToggleBoostVisuals(true);
  const auto flames = boostVisuals->Get<Animator>();
  flames->Play("Flames", GameRandom::Secondary().Range(0.0f, 1.0f));
  flames->SetEnabled(Get<Animator>()->IsEnabled());
}

void AvatarAnimationParams::ToggleBoostVisuals(bool isBoosted) {
  boostVisuals->SetActive(isBoosted);
  boostType = character->Data()->boostType;
  if (const auto status = isBoosted ? character->GetBoostStatus() : nullptr)
    boostVisuals->SetFlamesColor(status->GetColor());
}

void AvatarAnimationParams::UpdateBoostVisuals() {
  const int32_t secondsLeft = character->BoostSecondsLeft();
  const bool isShrinking = !character->battleBoosted && secondsLeft > 0 && secondsLeft <= SECONDS_OF_SHRINKING;
  const float share = isShrinking ? static_cast<float>(secondsLeft) / SECONDS_OF_SHRINKING : 1;
  boostVisuals->Object().SetScale(SMALLEST_FLAMES + share * (1 - SMALLEST_FLAMES));
}

}  // namespace velmora
