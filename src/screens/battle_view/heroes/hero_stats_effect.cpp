/*
 * Floats a message with an optional icon upwards, fades it out and then destroys its own object.
 * LoadWithText supplies the content and the delay, and OnStarted launches the routine that does
 * the rest.
 */
#include "screens/battle_view/heroes/hero_stats_effect.h"

#include "game/battle/actions/hero_action_result.h"

namespace velmora {

namespace {

// World units a second, quick at first and then drifting.
constexpr float RISE_SPEED = 1.6f;
constexpr float DRIFT_SPEED = 0.3f;
constexpr float RISE_SECONDS = 0.3f;

}  // namespace

void HeroStatsEffect::Bind(Binder& b) {
  Component::Bind(b);
  b("text", text);
  b("icon", icon);
}

void HeroStatsEffect::LoadWithText(const std::string& message, Color color, const SpriteRef& iconSprite, float delay,
                                   std::optional<HeroActionResultType> result) {
  text->SetText(message);
  text->SetColor(color);
  icon->Object().SetActive(static_cast<bool>(iconSprite));
  if (iconSprite) icon->SetSprite(iconSprite);
  animationDelay = delay;
  resultType = result;
}

const std::string& HeroStatsEffect::Message() const { return text->GetText(); }

void HeroStatsEffect::OnStarted() { StartRoutine(RiseAndFade()); }

Task<> HeroStatsEffect::RiseAndFade() {
  float alpha = 1;
  // Rising and fading share one clock: with a delay of 0.5 the text climbs about 0.48 in the first
  // 0.3 seconds and 0.06 more before it starts to fade.
  for (float age = 0; alpha > 0; age += DeltaTime()) {
    const float speed = age < RISE_SECONDS ? RISE_SPEED : DRIFT_SPEED;
    Object().SetLocalPosition(Object().LocalPosition() + Vector2{0, speed * DeltaTime()});
    if (age >= animationDelay) alpha -= FADE_PER_SECOND * DeltaTime();
    // The last step can carry alpha below zero, hence the clamp.
    Object().SetAlpha(std::max(alpha, 0.f));
    co_await NextFrame();
  }
  Object().Destroy();
}

}  // namespace velmora
