/*
 * Spawns ability effects under the hero and plays the hero's battle sounds. One effect at a time
 * is held in prewarmedEffect: it is created, timed and given a sorting group, then either shown at
 * once or kept inactive until PresentEffectIfAvailable shows it and schedules its destruction. The
 * walking sound is a routine that repeats until StopWalking ends it.
 */
#include "screens/figures/hero_effects.h"

#include "core/random/game_random.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_emitter.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/projectile.h"

namespace velmora {

bool HeroParticleEffects::Prepare(int32_t effectId) {
  // Ids count from 1 but the vector from 0: with three effects, id 3 plays effects[2], while 0 and
  // 4 are refused.
  if (effectId < 1 || effectId > std::ssize(effects)) return false;
  PlayEffect(effects[static_cast<size_t>(effectId - 1)], false);
  return true;
}

void HeroParticleEffects::PlayEffectOnSelf(int32_t effectId, bool immediate) {
  if (Prepare(effectId) && immediate) PresentEffectIfAvailable();
}

void HeroParticleEffects::PlayEffectOnObject(int32_t effectId, ObjectRef targetObject) {
  if (!Prepare(effectId)) return;
  // The effect is still inactive here, so it is already in its place on the target when it
  // appears.
  prewarmedEffect->SetParent(targetObject);
  prewarmedEffect->SetLocalPosition({0, 0});
  PresentEffectIfAvailable();
}

void HeroParticleEffects::PlayEffect(const TemplateRef& effect, bool immediate) {
  prewarmedEffect = Instantiate(effect, this);
  const auto particles = prewarmedEffect->GetInChildren<ParticleEmitter>();
  // Without an emitter to ask, the effect lives for one second.
  durationSeconds = particles ? particles->Duration() : 1;
  if (!prewarmedEffect->Get<SortingGroup>())
    prewarmedEffect->Add<SortingGroup>()->SetSortingLayer(defaultEffectSortingLayer);
  immediate ? PresentEffectIfAvailable() : prewarmedEffect->SetActive(false);
}

void HeroParticleEffects::PresentEffectIfAvailable() {
  // Emptying the field first makes a second call do nothing, so an effect is shown and scheduled
  // for destruction once.
  const auto effect = std::exchange(prewarmedEffect, {});
  if (!effect) return;
  effect->SetActive(true);
  effect->DestroyAfter(durationSeconds);
}

void HeroSFX::Bind(Binder& b) {
  b("melee", melee);
  b("miss", miss);
  b("walk", walk);
  b("otherAbilities", otherAbilities);
}

bool HeroSFX::IsMuted() { return GetAudio().AreEffectsMuted(); }

void HeroSFX::PlayAbilityEffect(int32_t effectId) {
  if (IsMuted()) return;
  if (effectId == 1) PlayRandomClip(melee);
  // The id is the index itself here, with no shift: id 2 plays otherAbilities[2].
  if (effectId > 1 && effectId < std::ssize(otherAbilities))
    GetAudio().PlayEffect(otherAbilities[static_cast<size_t>(effectId)]);
}

void HeroSFX::Died() {
  if (const auto params = Object().GetInChildren<AvatarAnimationParams>())
    GetAudio().PlayEffect(params->HeroDiedSound());
}

void HeroSFX::FireProjectileSFX(const Projectile& proj) {
  if (!proj.FireSFX().empty()) GetAudio().PlayEffect(proj.FireSFX());
}

void HeroSFX::StartWalking() {
  if (!walk.empty() && !IsMuted()) StartRoutine(WalkingLoop());
}

const std::string& HeroSFX::RandomClip(const std::vector<std::string>& clips) {
  // The list must not be empty; PlayRandomClip checks that before it calls.
  return clips[static_cast<size_t>(GameRandom::Secondary().Next(0, static_cast<int32_t>(clips.size())))];
}

void HeroSFX::PlayRandomClip(const std::vector<std::string>& clips) {
  if (!clips.empty() && !IsMuted()) GetAudio().PlayEffect(RandomClip(clips));
}

Task<> HeroSFX::WalkingLoop() {
  // Takes the second clip, or the only one, since 1 % 1 is 0. An empty list would divide by zero,
  // which StartWalking rules out. The copy keeps the loop independent of a later SetWalkClips.
  const std::string step = walk[1 % walk.size()];
  while (true) {
    GetAudio().PlayEffect(step);
    // The next step starts after two thirds of the clip, so a clip of 0.6 seconds repeats every
    // 0.4.
    co_await WaitSeconds(GetAudio().Length(step) / 1.5);
  }
}

}  // namespace velmora
