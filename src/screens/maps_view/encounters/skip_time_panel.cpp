/*
 * Shows a hero's remaining activity time and chooses between a paid and a free skip button.
 * Refresh stores the tutorial flag and the free limit and hides the panel without a hero;
 * FixedUpdate then reads the hero again on each run and sets the widgets from it. A press is only
 * passed on to listeners.
 */
#include "screens/maps_view/encounters/skip_time_panel.h"

#include "core/time/time_formatter.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/load_character_avatar.h"

namespace velmora {

void SkipTimePanel::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("busyAnimation", busyAnimation);
  b("timeLeftText", timeLeftText);
  b("timeLeftIcon", timeLeftIcon);
  b("skipDiamondsButton", skipDiamondsButton);
  b("skipFreeButton", skipFreeButton);
  b("readyText", readyText);
  b("avatar", avatar);
  b("backgroundBG", backgroundBG);
  b("showSkipButtons", showSkipButtons);
  b("SkipPressed", &SkipTimePanel::SkipPressed);
}

Ref<Character> SkipTimePanel::GetCharacter() const { return avatar ? avatar->GetCharacter() : nullptr; }

void SkipTimePanel::Refresh(bool isTutorialMode, int32_t freeSeconds) {
  tutorialMode = isTutorialMode;
  freeTime = freeSeconds;
  Object().SetActive(static_cast<bool>(GetCharacter()));
}

void SkipTimePanel::SkipPressed() { onSkipPressed(GetCharacter()); }

void SkipTimePanel::FixedUpdate() {
  const Ref<Character> hero = GetCharacter();
  if (!hero) return;
  const int32_t seconds = hero->StatusSecondsLeft();
  const bool isBusy = hero->IsCurrentlyBusy();
  // With freeTime 300, a busy hero with 600 seconds left gets the diamonds button; at 300 the test
  // 300 < 300 fails and the free button replaces it. The tutorial is always free, and an idle hero
  // gets neither.
  const bool showDiamonds = showSkipButtons && !tutorialMode && freeTime < seconds && isBusy;
  skipDiamondsButton->SetActive(showDiamonds);
  skipFreeButton->SetActive(showSkipButtons && !showDiamonds && isBusy);
  const bool hasTimeLeft = seconds > 0;
  timeLeftText->Object().SetActive(hasTimeLeft);
  timeLeftIcon->SetActive(hasTimeLeft);
  backgroundBG->SetActive(hasTimeLeft);
  if (hasTimeLeft) timeLeftText->SetText(TimeFormatter::FormatSecondsText(seconds));
  readyText->SetActive(seconds == 0);
  if (busyAnimation) {
    // The panel's own animation, when bound, takes the place of the avatar's training animation.
    // The avatar needs no check here, because the hero came from it.
    busyAnimation->SetActive(isBusy);
  } else if (hero->Status() == CharacterWorldStatus::Training) {
    if (const auto animations = avatar->Animations()) animations->HeroTrainingAnimation(isBusy);
  }
}

void SkipTimePanel::OnDisabled() {
  Component::OnDisabled();
  // FixedUpdate turns the animation on again if the hero is still busy.
  if (busyAnimation && busyAnimation->IsActiveSelf()) busyAnimation->SetActive(false);
}

}  // namespace velmora
