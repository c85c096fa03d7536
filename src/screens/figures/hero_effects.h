#pragma once

#include "engine/view.h"

namespace velmora {

class Projectile;

// Plays the numbered effects of abilities on a hero, and can hold one back for later.
class HeroParticleEffects : public Component {
 public:
  void Bind(Binder& b) override { b("effects", effects); }

  // Effects count from 1; any other id does nothing.
  void PlayEffectOnSelf(int32_t effectId, bool immediate);
  void PlayEffectOnObject(int32_t effectId, ObjectRef targetObject);
  void PlayEffect(const TemplateRef& effect, bool immediate);
  void PresentEffectIfAvailable();
  void ClearEffects() { prewarmedEffect = {}; }
  float CurrentEffectDurationSeconds() const { return durationSeconds; }

  SortingLayer defaultEffectSortingLayer = SortingLayer::CharacterEffects;

 private:
  bool Prepare(int32_t effectId);

  std::vector<TemplateRef> effects;
  Weak<SceneObject> prewarmedEffect;
  float durationSeconds = 0;
};

// The sounds of a hero in battle.
class HeroSFX : public Component {
 public:
  static constexpr int32_t HEAL_EFFECT_ID = 2;

  void Bind(Binder& b) override;

  // 1 is a blow; a higher id indexes the other abilities' sounds.
  void PlayAbilityEffect(int32_t effectId);
  void Miss() { PlayRandomClip(miss); }
  void Died();
  // The shot's own sound as it leaves, if it has one.
  void FireProjectileSFX(const Projectile& proj);
  void StartWalking();
  void StopWalking() { StopAllRoutines(); }
  void SetWalkClips(std::vector<std::string> clips) { walk = std::move(clips); }

 private:
  bool IsMuted();
  static const std::string& RandomClip(const std::vector<std::string>& clips);
  void PlayRandomClip(const std::vector<std::string>& clips);
  Task<> WalkingLoop();

  std::vector<std::string> melee;
  std::vector<std::string> miss;
  std::vector<std::string> walk;
  std::vector<std::string> otherAbilities;
};

}  // namespace velmora
