#pragma once

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/text/enum.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class BackgroundsManager;
class HeroOrbsSlider;
class IAudioManager;
class ISeasonManager;
class LoadCharacterAvatar;
class RarityLabel;
struct PlayerReward;
struct SummonConfigData;

namespace engine {
class Animator;
}

VELMORA_ENUM(SummonAnimationType, Hero = 0, Orbs = 1, GenericReward = 2);

// Uncovers what one summon drew: a hero, a hero's orbs or any other reward. In a multi summon it stays open across the
// draws and is prepared again for each one; only the last draw's collect button closes it.
class SummonAnimationManager : public PresentableScreen {
 public:
  using AnimationType = SummonAnimationType;

  static constexpr float HERO_SCALE = 240;
  static constexpr float ANIMATION_GLOW_ALPHA = 0.75f;

  void Bind(Binder& b) override;

  void PrepareSummonAnimation(const SummonConfigData& config, Ref<PlayerReward> rewardToShow, int32_t summonNumber,
                              bool isNewHero);
  // For the animation at the moment of the reveal.
  void AnimateHero();
  void SkipRequested();
  // The collect button: the last draw closes the screen, the others end their reveal and leave it open.
  void OnCollectWithDisableAnimation() { Close(); }
  void OnCollectWithoutDisableAnimation() { AnimationFinished(); }
  bool OnBackCloseAttempt() override;

  AnimationType CurrentAnimationType() const { return animationType; }
  const Ref<PlayerReward>& Reward() const { return reward; }
  int32_t CurrentSummonNumber() const { return currentSummonNumber; }

  // The reveal of a draw is over: the reward shown, and the draw's number.
  Event<Ref<PlayerReward>, int32_t> OnDismissed;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CollectPressed();
  void LoadHero(const Ref<PlayerReward>& reward);
  void LoadRewardIcon(const PlayerReward& reward);
  void RestartAnimation();
  void AnimationFinished();

  Inject<IAudioManager> audioManager;
  Inject<ISeasonManager> seasonManager;

  Weak<engine::Animator> animator;
  Weak<BackgroundsManager> backgroundsManager;
  Weak<RarityLabel> rarityLabel;
  Weak<Text> actionButtonTitleText;
  std::vector<Weak<Image>> glowImages;
  Weak<Text> summonCounterText;
  Weak<Button> collectButton;
  Weak<SceneObject> newStamp;
  std::vector<Weak<SceneObject>> sfxObjects;
  Weak<Image> rewardImage;
  Weak<Text> rewardTitleText;
  Weak<Text> rewardCountText;
  Weak<HeroOrbsSlider> orbSlider;
  Weak<LoadCharacterAvatar> heroContainer;
  Weak<Text> heroTitleText;
  Weak<Text> heroDescriptionText;
  Weak<SceneObject> heroContent;
  Weak<SceneObject> rewardContent;
  Color genericHighlightColor = Color::WHITE;

  AnimationType animationType = AnimationType::GenericReward;
  Ref<PlayerReward> reward;
  int32_t currentSummonNumber = -1;
  bool closesOnCollect = true;
  // Set by each preparation, cleared when its reveal ends: a draw is dismissed once.
  bool awaitingDismissal = false;
};

}  // namespace velmora
