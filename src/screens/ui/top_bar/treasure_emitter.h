#pragma once

#include <optional>

#include "engine/view.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora {

namespace engine {
class ParticleEmitter;
}

// Bursts gold or diamonds out of a place, with the amount floating beside it.
class TreasureEmitter : public Component {
 public:
  // The fewest particles a burst has.
  static constexpr int MIN_PARTICLES = 5;
  static constexpr float TEXT_SECONDS = 3;

  void Bind(Binder& b) override;
  void Emit(PurchaseCurrency currency, int32_t numOfCoins, Vector2 startFromPosition, Vector2 textWorldPosition,
            std::optional<std::string> sfx = std::nullopt);
  void Emit(PurchaseCurrency currency, int32_t numOfCoins, Vector2 startFromPosition,
            std::optional<std::string> sfx = std::nullopt) {
    Emit(currency, numOfCoins, startFromPosition, startFromPosition, std::move(sfx));
  }

 private:
  Weak<engine::ParticleEmitter> particleSystemGold;
  Weak<engine::ParticleEmitter> particleSystemDiamonds;
  TemplateRef textEffectPrefab;
  std::string goldClip = "ui/gold";
  std::string diamondClip = "ui/diamond";
};

}  // namespace velmora
