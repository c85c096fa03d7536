/*
 * Keeps a hero's bar over its board figure in step with the hero's current state. LoadHero stores
 * the hero, dresses the bar for its side and ends in an unanimated ShowUpdate; later ShowUpdate
 * calls read health and statuses afresh from that same hero. The height offset is only saved by
 * LoadHero and is applied once, in OnStarted, so the hero has to be loaded before the component
 * starts. Enabling and disabling both go through ShowParts, which keeps a dead hero's bars hidden.
 */
#include "screens/battle_view/heroes/hero_battle_stats.h"

#include <algorithm>

#include "engine/controls/slider.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/character.h"
#include "screens/battle_view/card/hero_battle_cooldown_bar.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/motion/motion_components.h"
#include "screens/ui/sliders/animated_slider.h"
#include "screens/ui/tables/all_ability_sprites.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void HeroBattleStats::Bind(Binder& b) {
  Component::Bind(b);
  b("healthBar", healthBar);
  b.Optional("cooldownBar", cooldownBar);
  b("enemyHPBack", enemyHPBack);
  b("enemyHP", enemyHP);
  b("playerHPBack", playerHPBack);
  b("playerHP", playerHP);
  b("availableStatuses", availableStatuses);
  b("availableStatusesContainer", availableStatusesContainer);
  b("newStatusAnimation", newStatusAnimation);
  b("classEffectIndicator", classEffectIndicator);
}

void HeroBattleStats::LoadHero(Ref<Character> heroToLoad, bool isPlayer, bool showCooldown, float delta) {
  hero = std::move(heroToLoad);
  isPlayerHero = isPlayer;
  yDelta = delta;
  healthBar->Get<Image>()->SetSprite(isPlayerHero ? playerHPBack : enemyHPBack);
  const SpriteRef fill = isPlayerHero ? playerHP : enemyHP;
  healthBar->Fill()->Get<Image>()->SetSprite(fill);
  if (const auto lowLook = healthBar->Get<HeroBattleHPBar>()) lowLook->HPBar = fill;
  if (showCooldown) {
    if (cooldownBar) cooldownBar->Init(hero);
  } else if (cooldownBar) {
    // The pointer is cleared along with the object, so the checks on cooldownBar elsewhere skip
    // it, and a later call with showCooldown set does not bring the pips back.
    cooldownBar->Object().Destroy();
    cooldownBar = nullptr;
  }
  ShowUpdate(false);
}

void HeroBattleStats::OnStarted() {
  if (yDelta >= 0) {
    Object().SetLocalPosition(Object().LocalPosition() + Vector2{0, yDelta});
    return;
  }
  // Over a shorter figure only what stands over its head comes down to it: the bars stay at its feet, on its own hex.
  const Vector2 feet = Object().WorldPosition();
  // Converting two world points and subtracting cancels the object's own position and leaves a
  // pure offset in local units: under a scale of 2, a yDelta of -0.5 becomes -0.25.
  const Vector2 down = Object().FromWorld(feet + Vector2{0, yDelta}) - Object().FromWorld(feet);
  for (SceneObject* part :
       {availableStatusesContainer.Get(), &newStatusAnimation->Object(), &classEffectIndicator->Object()}) {
    part->SetAnchoredPosition(part->AnchoredPosition() + down);
  }
}

void HeroBattleStats::OnEnabled() { ShowParts(true); }

void HeroBattleStats::OnDisabled() { ShowParts(false); }

void HeroBattleStats::ShowParts(bool shown) {
  // Until a hero is loaded the bar follows `shown` alone; after that, enabling the component does
  // not bring back the bar of a hero at zero health.
  if (healthBar) healthBar->SetActive(shown && (!hero || hero->CurrHealth() > 0));
  if (availableStatusesContainer) availableStatusesContainer->SetActive(shown);
  // Reads the flag that the health bar was given just above, so this order matters: the pips never
  // show without the health.
  if (cooldownBar) cooldownBar->SetActive(shown && healthBar && healthBar->Object().IsActiveSelf());
}

void HeroBattleStats::ShowUpdate(bool animated) {
  if (!hero) return;
  const bool alive = hero->CurrHealth() > 0;
  healthBar->SetActive(alive);
  if (cooldownBar) {
    cooldownBar->SetActive(alive);
    if (alive) cooldownBar->Refresh(animated);
  }
  if (alive) {
    // The maximum goes in before the value, so that the new health is measured against the current
    // range.
    healthBar->SetMaxValue(static_cast<float>(hero->MaxHealth()));
    const float health = static_cast<float>(std::max(0, hero->CurrHealth()));
    const auto slider = healthBar->Get<AnimatedSlider>();
    if (!animated) {
      healthBar->SetValue(health);
    } else if (slider && Object().IsActive()) {
      slider->SetValueAnimated(health);
    }
    if (const auto lowLook = healthBar->Get<HeroBattleHPBar>()) lowLook->Refresh();
  }
  ShowStatuses();
}

void HeroBattleStats::ShowStatuses() {
  // A copy, since the overworld statuses are appended to it and must not end up in the hero's own
  // list. Battle statuses come first, so when slots run short the overworld ones are the first
  // left out.
  std::vector<Ref<CharacterBattleStatus>> statuses = hero->activeBattleStatueses;
  for (const Ref<CharacterBattleStatus>& status : hero->ActiveOverworldStatuses()) {
    if (status->origin != StatusOriginTypes::HeroBoost) statuses.push_back(status);
  }
  Ref<CharacterBattleStatus> gained;
  for (size_t i = 0; i < availableStatuses.size(); ++i) {
    Ref<CharacterBattleStatus> status = i < statuses.size() ? statuses[i] : nullptr;
    // New is what no slot shows at this moment: the earlier slots already hold their new statuses.
    if (!gained && status && std::ranges::none_of(availableStatuses, [&](const Weak<HeroBattleStatusItem>& slot) {
          // Matched by id, so a status that merely moves up a slot is not new: with slots A, B and
          // statuses B, C, B is still found in the second slot, and only C counts as gained.
          return slot->Status() && slot->Status()->Id() == status->Id();
        })) {
      gained = status;
    }
    // Slots beyond the last status are loaded with null, which replaces what they held before.
    availableStatuses[i]->LoadBattleStatus(std::move(status));
  }
  if (gained && hero->CurrHealth() >= 1) {
    newStatusAnimation->LoadBattleStatus(gained);
    newStatusAnimation->StartAnimation();
  }
}

void HeroBattleStats::ShowClassEffect(CharacterClassEffectTypes type) {
  classEffectIndicator->SetSprite(PrefabeStoreManager::Instance().abilitySprites.SpriteForClassEffect(type));
  classEffectIndicator->SetActive(true);
  if (const auto bounce = classEffectIndicator->Get<Bounce>()) bounce->RestartAnimation();
}

void HeroBattleStats::HideClassEffect() { classEffectIndicator->SetActive(false); }

}  // namespace velmora
