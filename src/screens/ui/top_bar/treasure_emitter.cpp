/*
 * Plays a burst of gold or diamonds with its sound, then floats the amount as a coloured text that
 * removes itself. Another currency raises no particles, leaves the text white and sounds only if
 * the caller names an effect.
 */
#include "screens/ui/top_bar/treasure_emitter.h"

#include "engine/audio/audio.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/data/game_colors.h"

namespace velmora {

namespace {

// Diamonds scatter finer than gold.
constexpr int DIAMONDS_PER_COIN = 3;

}  // namespace

void TreasureEmitter::Bind(Binder& b) {
  b("particleSystemGold", particleSystemGold);
  b("particleSystemDiamonds", particleSystemDiamonds);
  b.Optional("textEffectPrefab", textEffectPrefab);
  b("goldClip", goldClip);
  b("diamondClip", diamondClip);
}

void TreasureEmitter::Emit(PurchaseCurrency currency, int32_t numOfCoins, Vector2 startFromPosition,
                           Vector2 textWorldPosition, std::optional<std::string> sfx) {
  // Small amounts still raise at least MIN_PARTICLES, while the text keeps the true figure.
  const int count = std::max(numOfCoins, MIN_PARTICLES);
  Color color = Color::WHITE;
  const auto burst = [&](const Weak<engine::ParticleEmitter>& system, int maxParticles) {
    // Stopped first, so a burst still running restarts with the new limit and position.
    system->Stop();
    system->SetMaxParticles(maxParticles);
    system->Object().SetLocalPosition(startFromPosition);
    system->Play();
  };
  if (currency == PurchaseCurrency::Gold) {
    color = GameColors::CommonColorPalette::GOLD;
    burst(particleSystemGold, count);
    if (!sfx) sfx = goldClip;
  } else if (currency == PurchaseCurrency::Diamonds) {
    color = GameColors::CommonColorPalette::DIAMONDS;
    // A count of 20 allows 60 diamonds.
    burst(particleSystemDiamonds, count * DIAMONDS_PER_COIN);
    if (!sfx) sfx = diamondClip;
  }
  // A caller passes an empty name to silence the burst; passing nothing picks the currency's own
  // clip.
  if (sfx && !sfx->empty()) GetAudio().PlayEffect(*sfx);
  if (!textEffectPrefab) return;
  const auto effect = GetScene().Instantiate(textEffectPrefab, &Object());
  effect->SetWorldPosition(textWorldPosition);
  // The amount given, not the particles raised.
  if (const auto text = effect->GetInChildren<Text>()) {
    text->SetText(std::to_string(numOfCoins));
    text->SetColor(color);
  }
  effect->DestroyAfter(TEXT_SECONDS);
}

}  // namespace velmora
