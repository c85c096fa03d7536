#pragma once

#include <vector>

#include "engine/render/sorting.h"
#include "engine/view.h"

namespace velmora {

class Character;
class HeroAnimations;
class HeroBattleStats;
class HeroParticleEffects;
class HeroStatsEffect;
struct HeroAction;
struct HeroActionResult;
enum class CharacterClassEffectTypes : int32_t;

// A hero on the battle board: the figure, its health bar and statuses, the ring of its turn, and the words and
// numbers that rise over it. What the battle does to the hero is noted as it happens and shown when the scene asks.
class HeroVisuals : public Component {
 public:
  void Bind(Binder& b) override;

  // Without `showCooldown` the hero's new cooldown is not told after it acts.
  void LoadHero(Ref<Character> heroToLoad, bool isLocalPlayerHero, bool showCooldown);
  const Ref<Character>& GetCharacter() const { return hero; }
  Weak<HeroAnimations> Animations() const { return animations; }
  Weak<HeroBattleStats> BattleStats() const { return battleStats; }
  // The figure itself, which is mirrored to face the other way.
  Weak<SceneObject> Avatar() const { return avatar; }
  bool IsLocalPlayerHero() const { return isLocalPlayerHero; }

  // The battle's news of the hero, noted while it resolves an action: a positive change is damage.
  void HeroAttackedHandler(const HeroActionResult& result, int32_t deltaHealth);
  void HeroMoralHandler(const HeroActionResult& result, int32_t deltaHealth);
  // A new word or number at `position` over the hero, which waits hidden for the next presentation when asked to.
  Weak<HeroStatsEffect> InstantiateStatsVisuals(Vector2 position, bool waitForStatsUpdate);
  // Shows what the last action left waiting; without animation it is dropped and the dead go quietly. Returns
  // whether anything was waiting.
  bool PresentStatsUpdatesIfAvailable(bool animated);
  void HeroPerformedAction(const HeroAction& action, float newCooldown);
  void SetReadyEffect(bool ready);
  void RemoveReadyEffect() { SetReadyEffect(false); }
  void ShowClassEffect(CharacterClassEffectTypes effect);
  void HideClassEffect();
  void ShowBars(bool isShown);
  void SetSortingRow(int32_t row);
  // A word over the hero at once, such as what it says.
  void FloatText(const std::string& text, Color color);
  bool IsDying() const { return isDying; }

  // A close-up's copy of a figure: it is drawn over the close-up's scenery, and rewards on the board take no notice
  // of it.
  void SetBattleScene(bool value);
  bool IsBattleScene() const { return battleScene; }
  SortingLayer heroSortingLayer() const {
    return battleScene ? SortingLayer::ParallaxCharacters : SortingLayer::Characters;
  }
  SortingLayer heroEffectsSortingLayer() const {
    return battleScene ? SortingLayer::ParallaxCharacterEffects : SortingLayer::CharacterEffects;
  }

  // The tag of the figure's collider, which the rewards lying on the board answer to.
  static constexpr std::string_view HERO_COLLIDER_TAG = "HeroCollider";
  // A close-up's copy answers no touch: its collider is off.
  bool AllowCollisions() const;
  void SetAllowCollisions(bool value);
  Weak<SceneObject> Collider() const { return heroCollider; }

 private:
  void LoadAvatar(const std::string& heroClass);
  void RegisterForHeroEvents(Character& heroToLoad);
  void PresentDeath();

  Ref<Character> hero;
  Weak<SceneObject> avatar;
  Weak<HeroAnimations> animations;
  Weak<HeroParticleEffects> heroEffects;
  std::vector<Weak<HeroStatsEffect>> statsUpdates;
  TemplateRef heroStatsVisaulsPrefab;
  Weak<SceneObject> readyEffect;
  Weak<SceneObject> heroShadow;
  Weak<SceneObject> heroCollider;
  SpriteRef hpSprite;
  SpriteRef cooldownSprite;
  Weak<HeroBattleStats> battleStats;
  Weak<SortingGroup> sorting;
  bool isLocalPlayerHero = true;
  bool showCooldown = true;
  bool isDying = false;
  bool battleScene = false;
};

}  // namespace velmora
