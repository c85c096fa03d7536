/*
 * Plays the altar's upgrade clip around a freshly loaded hero avatar. ShowSacrificeAnimation
 * dresses the screen and starts the clip, then the clip drives the rest by calling the two bound
 * methods, first for the hero's own animation and last to announce the end and close.
 */
#include "screens/heroes/altars/sacrifice_animation.h"

#include "core/signals/signal_bus.h"
#include "engine/animation/animator.h"
#include "game/session/signals/general_signals.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/load_character_avatar.h"

namespace velmora {

constexpr float AVATAR_SCALE = 2.8f;

void SacrificeAnimation::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("avatarContainer", avatarContainer);
  b("backgroundMainImage", backgroundMainImage);
  b("backgroundAnimatedImage", backgroundAnimatedImage);
  b("animator", animator);
  // The clip reaches these methods by name, so the strings must match the ones it calls.
  b("AnimateTargetCharacter", &SacrificeAnimation::AnimateTargetCharacter);
  b("AnimationEnded", &SacrificeAnimation::AnimationEnded);
}

void SacrificeAnimation::ShowSacrificeAnimation(Ref<Character> hero, Color mainBackgroundColor,
                                                Color animatedBackgroundColor) {
  characterObject = avatarContainer->LoadAvatar(std::move(hero), {.avatarScale = AVATAR_SCALE,
                                                                  .forceRecreate = true,
                                                                  .showHero = true,
                                                                  .isDead = false,
                                                                  .shouldShowHP = false,
                                                                  .shouldShowClassWithLevel = false,
                                                                  .cardState = CardStates::ViewAndManage});
  avatarContainer->allowPressing = false;
  backgroundMainImage->SetColor(mainBackgroundColor);
  backgroundAnimatedImage->SetColor(animatedBackgroundColor);
  Show();
  // The returned handle is dropped on purpose: the end is learned from AnimationEnded, not by
  // waiting here.
  [[maybe_unused]] auto playing = animator->Play("Sacrifice");
}

void SacrificeAnimation::AnimateTargetCharacter() {
  // The avatar may have no animations to offer, in which case the clip goes on without the hero's
  // part.
  if (const auto animations = avatarContainer->Animations()) animations->HeroSacrificeAnimation();
}

void SacrificeAnimation::AnimationEnded() {
  // Listeners hear the signal before the screen starts to close. Without a bus the signal is
  // skipped, but the screen still closes.
  if (projectSignalBus) projectSignalBus->Fire(RankUpAnimationCompletedSignal{});
  CloseIfShowing();
}

}  // namespace velmora
