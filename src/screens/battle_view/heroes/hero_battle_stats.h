#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

namespace engine {
class Slider;
}

class Character;
class HeroBattleCooldownBar;
class HeroBattleStatusItem;
enum class CharacterClassEffectTypes : int32_t;

// The bar over a hero on the board: its health in the colours of its side, its cooldown pips, its statuses with a
// flourish for one just gained, and the strength of a blow the player is about to deal it.
class HeroBattleStats : public Component {
 public:
  void Bind(Binder& b) override;

  // Without `showCooldown` the pips are gone for good. `yDelta` lifts the bar over a taller figure.
  void LoadHero(Ref<Character> heroToLoad, bool isPlayer, bool showCooldown, float delta);
  // An animated update moves the health and ticks the pips down, and only while the bar is shown.
  void ShowUpdate(bool animated);
  void ShowClassEffect(CharacterClassEffectTypes type);
  void HideClassEffect();

  const std::vector<Weak<HeroBattleStatusItem>>& StatusSlots() const { return availableStatuses; }
  Weak<HeroBattleStatusItem> NewStatus() const { return newStatusAnimation; }

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ShowParts(bool shown);
  void ShowStatuses();

  Ref<Character> hero;
  Weak<Slider> healthBar;
  Weak<HeroBattleCooldownBar> cooldownBar;
  SpriteRef enemyHPBack;
  SpriteRef enemyHP;
  SpriteRef playerHPBack;
  SpriteRef playerHP;
  std::vector<Weak<HeroBattleStatusItem>> availableStatuses;
  Weak<SceneObject> availableStatusesContainer;
  bool isPlayerHero = false;
  float yDelta = 0;
  Weak<HeroBattleStatusItem> newStatusAnimation;
  Weak<Image> classEffectIndicator;
};

}  // namespace velmora
