#include "screens/battle_view/card/hero_battle_cooldown_bar.h"

#include <cmath>

#include "game/heroes/character.h"

namespace velmora {

void HeroBattleCooldownBar::Bind(Binder& b) {
  Component::Bind(b);
  b("ReadyImage", readyImage);
  b("SecondsContainer", secondsContainer);
  b("OneSprite", oneSprite);
  b("TenEmptySprite", tenEmptySprite);
  b("TenSprite", tenSprite);
  b("TwentyEmptySprite", twentyEmptySprite);
}

void HeroBattleCooldownBar::Init(Ref<Character> hero) {
  character = std::move(hero);
  previousCooldown = 0;
  Refresh(false);
}

int32_t HeroBattleCooldownBar::Remaining() const {
  // Clamped before the conversion: a hero out of the turn order keeps a cooldown far below zero.
  const float seconds = character ? character->CooldownRemainingSeconds() : 0.0f;
  return seconds > 0 ? static_cast<int32_t>(std::ceil(std::min(seconds, 1.0e6f))) : 0;
}

void HeroBattleCooldownBar::Refresh(bool shouldAnimate) {
  // A cooldown that grew, by a status or a new action, is shown at once: only a fall is counted down.
  if (shouldAnimate && previousCooldown > Remaining()) {
    StartRoutine(CountDown());
    return;
  }
  SetValue(Remaining());
}

Task<> HeroBattleCooldownBar::CountDown() {
  const int32_t target = Remaining();
  while (previousCooldown > target) {
    SetValue(previousCooldown - 1);
    if (previousCooldown > 0) co_await WaitSeconds(TICK_SECONDS);
  }
}

void HeroBattleCooldownBar::SetValue(int32_t value) {
  previousCooldown = value;
  secondsContainer->SetActive(value > 0);
  readyImage->SetActive(value <= 0);
  if (value < 1) return;
  const auto pips = secondsContainer->Children();
  const auto count = static_cast<int32_t>(pips.size());
  SpriteRef full = oneSprite;
  SpriteRef empty = tenEmptySprite;
  if (value >= count) {
    full = tenSprite;
    empty = twentyEmptySprite;
    value -= count;
  }
  for (int32_t k = 0; k < count; ++k) {
    if (const auto image = pips[static_cast<size_t>(k)]->Get<Image>())
      image->SetSprite(k < count - value ? full : empty);
  }
}

}  // namespace velmora
