/*
 * Turns what a battle does to one hero into words, numbers, flashes and a fall over its figure.
 * LoadHero builds the figure and subscribes to the hero's events; from then on the attack handler
 * makes its texts hidden and queues them in statsUpdates. PresentStatsUpdatesIfAvailable later
 * wakes or drops that queue, refreshes the bar and plays the death. Texts about a cooldown, a
 * quick turn or speech skip the queue and rise at once. isDying lets the death happen only once,
 * and battleScene picks the sorting layers and the size of the texts.
 */
#include "screens/battle_view/heroes/hero_visuals.h"

#include <cmath>

#include "core/text/format.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/battle_view/heroes/hero_battle_stats.h"
#include "screens/battle_view/heroes/hero_stats_effect.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/hero_effects.h"

namespace velmora {

namespace {

// A place over the hero is given in steps of this many world units, from where the numbers stand.
constexpr float TEXT_STEP = 0.35f;
// A close-up's copy stands large; its words would outgrow the screen.
constexpr float CLOSE_UP_TEXT_SCALE = 0.5f;
// Multiplies the scale the word already has, so in a close-up it comes to 0.5 * 0.8 = 0.4 of the
// prefab's own.
constexpr float CLASS_EFFECT_TEXT_SCALE = 0.8f;
constexpr float DESTROY_UNSHOWN_DEAD_SECONDS = 0.25f;
constexpr Color WORD_WHITE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color STRONG_GREEN = Color::FromRgba(0x25EC25FF);
constexpr Color DAMAGE_RED = Color::FromRgba(0xD92D46FF);
constexpr Color COOLDOWN_YELLOW = Color::FromRgba(0xFFDF00FF);
constexpr Color HEAL_FLASH{0, 0, 0.65f, 1};

}  // namespace

void HeroVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("avatar", avatar);
  b("heroStatsVisaulsPrefab", heroStatsVisaulsPrefab);
  b("readyEffect", readyEffect);
  b("heroShadow", heroShadow);
  b("heroCollider", heroCollider);
  b("hpSprite", hpSprite);
  b("cooldownSprite", cooldownSprite);
  b("battleStats", battleStats);
}

// The order matters. The side is stored before LoadAvatar, which reads it to choose the facing,
// and the figure is built before AvatarAnimationParams is looked up among the avatar's children.
void HeroVisuals::LoadHero(Ref<Character> heroToLoad, bool isLocal, bool shouldShowCooldown) {
  hero = std::move(heroToLoad);
  isLocalPlayerHero = isLocal;
  showCooldown = shouldShowCooldown;
  sorting = Get<SortingGroup>();
  heroEffects = Get<HeroParticleEffects>();
  LoadAvatar(hero->CharClass());
  Object().SetName(Format("Hero_{0}", hero->SerialId()));
  animations = Get<HeroAnimations>();
  animations->Init(hero);
  statsUpdates.clear();
  RegisterForHeroEvents(*hero);
  const auto model = avatar->GetInChildren<AvatarAnimationParams>();
  // A figure without AvatarAnimationParams gets its bar at the usual height, with an offset of 0.
  battleStats->LoadHero(hero, isLocalPlayerHero, showCooldown, model ? model->CurrentStatsYDelta() : 0);
  SetReadyEffect(false);
  HideClassEffect();
  // A hero loaded without health counts as dying from the start, so a later presentation neither
  // plays the fall again nor schedules the object's destruction.
  isDying = hero->CurrHealth() <= 0;
  if (isDying) animations->HeroDead(true);
  // The figure then wears the hero's skin and its boost's flames, as it does everywhere else.
  if (model) model->SetCharacter(hero);
}

void HeroVisuals::LoadAvatar(const std::string& heroClass) {
  InstantiateFigure(heroClass, avatar);
  // Every figure faces right; the enemy stands on the other side and turns toward whom it strikes.
  avatar->GetOrAdd<LookAtDirections>()->SetShouldLookRight(isLocalPlayerHero);
}

void HeroVisuals::RegisterForHeroEvents(Character& heroToLoad) {
  UntilDestroyed().Add(heroToLoad.onHeroWasAttacked, &HeroVisuals::HeroAttackedHandler);
  UntilDestroyed().Add(heroToLoad.onHeroMoral, &HeroVisuals::HeroMoralHandler);
}

// Works before LoadHero as well: the sorting group and the effects are looked up here if they are
// not known yet. The flag is stored first because both layer getters read it.
void HeroVisuals::SetBattleScene(bool value) {
  battleScene = value;
  if (sorting || (sorting = Get<SortingGroup>())) sorting->SetSortingLayer(heroSortingLayer());
  // Over the figures, so that one standing in front of a hero never hides its bar.
  if (battleStats) battleStats->Get<Canvas>()->SetSortingLayer(heroEffectsSortingLayer());
  if (const auto effects = heroEffects ? heroEffects : Get<HeroParticleEffects>())
    effects->defaultEffectSortingLayer = heroEffectsSortingLayer();
}

Weak<HeroStatsEffect> HeroVisuals::InstantiateStatsVisuals(Vector2 position, bool waitForStatsUpdate) {
  const auto effect = Instantiate<HeroStatsEffect>(heroStatsVisaulsPrefab, Object());
  SceneObject& text = effect->Object();
  const float scale = battleScene ? CLOSE_UP_TEXT_SCALE : 1;
  text.SetScale(text.Scale() * scale);
  // The prefab's own offset shrinks together with the step, which keeps the layout's proportions.
  // A height of 1.5 becomes 1.5 * 0.35 = 0.525 above the prefab's place, or 0.2625 in a close-up.
  text.SetLocalPosition(text.LocalPosition() * scale + position * TEXT_STEP * scale);
  if (const auto canvas = text.Get<Canvas>()) canvas->SetSortingLayer(heroEffectsSortingLayer());
  if (waitForStatsUpdate) {
    // Callers fill the text through the returned handle while it sleeps; it stays hidden until the
    // next presentation.
    text.SetActive(false);
    statsUpdates.push_back(effect);
  }
  return effect;
}

// One blow can queue up to three texts, one above another: the number at 0, a word about its
// strength at 1.5 and the immunity at 2. A miss or a block queues its single word and goes no
// further.
void HeroVisuals::HeroAttackedHandler(const HeroActionResult& result, int32_t deltaHealth) {
  using enum HeroActionResultType;
  if (result.resultType == Miss || result.resultType == Blocked) {
    const auto word = InstantiateStatsVisuals({0, 0}, true);
    word->LoadWithText(result.resultType == Miss ? "Miss!" : "Blocked!", WORD_WHITE, {}, 0.5f, result.resultType);
    word->deltaEffect = deltaHealth;
    return;
  }
  // Stands after the miss and the block, whose words are queued even when no health changes. Any
  // other result without a change of health shows nothing.
  if (deltaHealth == 0) return;
  // The hero is the one the status was meant for, whatever the action aimed at.
  if (const auto& status = result.affectedHeroBattleEffect; status && hero->IsImmuneToStatus(status->Id()))
    InstantiateStatsVisuals({0, 2}, true)->LoadWithText("IMMUNE!", WORD_WHITE, {}, 1, std::nullopt);
  // Both words would stand at the same height, so a critical blow is told in place of a strong or
  // weak one.
  if (result.resultType == Critical) {
    InstantiateStatsVisuals({0, 1.5f}, true)->LoadWithText("CRITICAL!", RED, {}, 1, std::nullopt);
  } else if (result.classEffectType != CharacterClassEffectTypes::Normal) {
    const bool strong = result.classEffectType == CharacterClassEffectTypes::Strong;
    const auto word = InstantiateStatsVisuals({0, 1.5f}, true);
    word->LoadWithText(strong ? "STRONG" : "WEAK", strong ? STRONG_GREEN : RED, {}, 1, std::nullopt);
    word->Object().SetScale(word->Object().Scale() * CLASS_EFFECT_TEXT_SCALE);
  }
  if (const auto action = result.originalAction; action && heroEffects)
    heroEffects->PlayEffectOnSelf(action->ability->TargetEffectId(), false);
  // Damage is positive in the data but reads as a loss to the player: a change of 12 is written
  // "-12" and a change of -5 is written "+5".
  const bool heals = deltaHealth < 0;
  // Of all the texts of a hit, only the number carries the change and the result. The words keep a
  // change of 0 and no result, so one blow brings one flash or one reaction however many texts it
  // queued.
  const auto number = InstantiateStatsVisuals({0, 0}, true);
  number->LoadWithText(Format("{0}{1}", heals ? "+" : "-", std::abs(deltaHealth)),
                       heals ? GameColors::CommonColorPalette::READY_GREEN : DAMAGE_RED, hpSprite, 0.5f,
                       result.resultType);
  number->deltaEffect = deltaHealth;
}

// Rises at once and never enters statsUpdates, so it does not count as something waiting for a
// presentation.
void HeroVisuals::HeroMoralHandler(const HeroActionResult& /*result*/, int32_t /*deltaHealth*/) {
  InstantiateStatsVisuals({0, 1.5f}, false)->LoadWithText("Quick!", COOLDOWN_YELLOW, {}, 1, std::nullopt);
}

void HeroVisuals::HeroPerformedAction(const HeroAction& action, float newCooldown) {
  SetReadyEffect(false);
  // The ring has gone out by now whatever the action was; only the number depends on these
  // conditions.
  if (!showCooldown || newCooldown <= 0 || action.IsRetaliateAction()) return;
  // Part of a unit counts as a whole one: a cooldown of 2.3 reads "-3" and one of 0.4 reads "-1".
  InstantiateStatsVisuals({0, -0.2f}, false)
      ->LoadWithText(Format("-{0}", static_cast<int32_t>(std::ceil(newCooldown))), COOLDOWN_YELLOW, cooldownSprite, 0,
                     std::nullopt);
}

bool HeroVisuals::PresentStatsUpdatesIfAvailable(bool animated) {
  if (!hero) return false;
  // A text may be gone before it was shown. Dropping such entries first makes the returned answer
  // true and lets the loops below use each entry without a check.
  std::erase_if(statsUpdates, [](const Weak<HeroStatsEffect>& text) { return !text; });
  const bool waited = !statsUpdates.empty();
  // The bar is refreshed in both modes, even when no text is waiting.
  battleStats->ShowUpdate(animated);
  if (!animated) {
    for (const auto& text : statsUpdates) text->Object().Destroy();
    statsUpdates.clear();
    if (heroEffects) heroEffects->ClearEffects();
    // Marking the hero as dying before the delayed destruction keeps it from being scheduled
    // twice, and HeroesManager stops handing out the figure at once.
    if (hero->CurrHealth() < 1 && !isDying) {
      isDying = true;
      Object().DestroyAfter(DESTROY_UNSHOWN_DEAD_SECONDS);
    }
    return waited;
  }
  // Texts wake only over a hero that still lives; one without health gets its fall instead, and
  // only once.
  if (hero->CurrHealth() > 0) {
    for (const auto& text : statsUpdates) {
      text->Object().SetActive(true);
      // Healing comes first: the figure flashes and plays no reaction, though the number carries a
      // result too.
      if (text->deltaEffect < 0) {
        animations->ShowParticleEffect(HEAL_FLASH);
      } else if (text->resultType) {
        animations->TriggerReactionAnimation(*text->resultType);
      }
    }
    statsUpdates.clear();
  } else if (!isDying) {
    PresentDeath();
  }
  if (heroEffects) heroEffects->PresentEffectIfAvailable();
  return waited;
}

// Sets the flag before anything else, since the caller checks it to run this once. The object
// itself is not destroyed here, unlike in the path without animation.
void HeroVisuals::PresentDeath() {
  isDying = true;
  if (const auto sounds = Get<HeroSFX>()) sounds->Died();
  animations->HeroDiedAnimation();
  battleStats->SetEnabled(false);
  RemoveReadyEffect();
  HideClassEffect();
  if (heroShadow) heroShadow->SetActive(false);
}

bool HeroVisuals::AllowCollisions() const { return heroCollider && heroCollider->IsActiveSelf(); }

void HeroVisuals::SetAllowCollisions(bool value) {
  if (heroCollider) heroCollider->SetActive(value);
}

void HeroVisuals::FloatText(const std::string& text, Color color) {
  InstantiateStatsVisuals({0, 1.5f}, false)->LoadWithText(text, color, {}, 1, std::nullopt);
}

void HeroVisuals::SetSortingRow(int32_t row) {
  // Rows lie ten orders apart, so row 2 gets 20 and row 3 gets 30, with nine orders free between
  // them.
  if (sorting) sorting->SetSortingOrder(row * 10);
}

void HeroVisuals::SetReadyEffect(bool ready) { readyEffect->SetActive(ready); }

void HeroVisuals::ShowClassEffect(CharacterClassEffectTypes effect) { battleStats->ShowClassEffect(effect); }

void HeroVisuals::HideClassEffect() { battleStats->HideClassEffect(); }

// Asking for the bars is not enough: they stay off while no hero is loaded or its health is gone.
void HeroVisuals::ShowBars(bool isShown) { battleStats->Object().SetActive(isShown && hero && hero->CurrHealth() > 0); }

}  // namespace velmora
