#include "screens/battle_view/heroes/hero_visuals.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "core/random/game_random.h"
#include "engine/render/sorting.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/hero_effects.h"
#include "screens/ui/tables/all_ability_sprites.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void HeroVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("figureParent", figureParent);
  b("bars", bars);
  b("hpFill", hpFill);
  b("hpFillSprite", hpFillSprite);
  b("readyRing", readyRing);
  b("classEffect", classEffect);
  b("statusRow", statusRow);
  b("floatingNumberPrefab", floatingNumberPrefab);
  b("statusIconPrefab", statusIconPrefab);
  b("localColor", localColor);
  b("enemyColor", enemyColor);
  b("lowColor", lowColor);
}

void HeroVisuals::Init(Ref<Character> hero, bool isLocal) {
  character = std::move(hero);
  isLocalHero = isLocal;
  Object().SetName(fmt::format("Hero_{0}", character->SerialId()));
  sorting = Get<SortingGroup>();
  InstantiateFigure(character->CharClass(), figureParent);
  // Every figure faces right; the enemy stands on the other side.
  if (!isLocal) figureParent->SetScale(Vector2{-1, 1});
  animations = Get<HeroAnimations>();
  animations->Init(character);
  shownHealth = character->CurrHealth();
  RefreshBar();
  RefreshStatuses();
  SetReadyEffect(false);
  HideClassEffect();
}

void HeroVisuals::SetSortingRow(int32_t row) {
  if (sorting) sorting->SetSortingOrder(row * 10);
}

bool HeroVisuals::PresentStatsUpdatesIfAvailable(bool animated) {
  if (!character || dying) return false;
  const int32_t health = character->CurrHealth();
  const int32_t change = health - shownHealth;
  shownHealth = health;
  RefreshBar();
  RefreshStatuses();
  if (change == 0) return false;
  if (animated) {
    FloatText(change > 0 ? fmt::format("+{0}", change) : fmt::format("{0}", change),
              change > 0 ? Color{0.55f, 0.95f, 0.35f, 1} : Color{1, 0.85f, 0.25f, 1});
  }
  return true;
}

void HeroVisuals::FloatText(const std::string& text, Color color) {
  const auto number = Instantiate(floatingNumberPrefab, Object());
  // A close-up's copy stands large; its words would outgrow the screen.
  if (isBattleScene) number->SetScale(number->Scale() * 0.5f);
  // A word of the roll stands over the number of the same blow.
  const bool isNumber = !text.empty() && (text[0] == '-' || text[0] == '+');
  if (!isNumber) number->SetLocalPosition({0, number->LocalPosition().y + 0.5f});
  const auto label = number->GetInChildren<Text>();
  label->SetText(text);
  label->SetColor(color);
  number->DestroyAfter(1.2f);
  StartRoutine(Rise(number));
}

Task<> HeroVisuals::Rise(Weak<SceneObject> number) {
  const Vector2 start = number->LocalPosition();
  for (float t = 0; t < 1.1f && number; t += DeltaTime()) {
    number->SetLocalPosition(start + Vector2{0, 0.5f * std::min(t / 0.3f, 1.f) + 0.2f * t});
    number->SetAlpha(t < 0.8f ? 1 : 1 - (t - 0.8f) / 0.3f);
    co_await NextFrame();
  }
}

void HeroVisuals::RefreshBar() {
  const float max = static_cast<float>(std::max(1, character->MaxHealth()));
  const float part = std::clamp(static_cast<float>(character->CurrHealth()) / max, 0.f, 1.f);
  hpFill->SetScale(Vector2{part, 1});
  hpFillSprite->SetColor(part <= 0.3f ? lowColor : isLocalHero ? localColor : enemyColor);
}

void HeroVisuals::RefreshStatuses() {
  std::vector<int32_t> ids;
  for (const Ref<CharacterBattleStatus>& status : character->activeBattleStatueses) {
    if (status->remainingDuration > 0) ids.push_back(status->Id());
  }
  if (ids == shownStatuses) return;
  shownStatuses = ids;
  statusRow->DestroyChildren();
  float x = 0;
  for (const Ref<CharacterBattleStatus>& status : character->activeBattleStatueses) {
    if (status->remainingDuration <= 0) continue;
    const auto icon = Instantiate(statusIconPrefab, statusRow);
    icon->SetLocalPosition({x, 0});
    icon->GetInChildren<SpriteRenderer>()->SetSprite(
        PrefabeStoreManager::Instance().abilitySprites.SpriteForStatus(status->Id()));
    x += 0.3f;
  }
  statusRow->SetLocalPosition({-x / 2 + 0.15f, statusRow->LocalPosition().y});
}

void HeroVisuals::HeroPerformedAction(const HeroAction& /*action*/, float /*cooldown*/) { SetReadyEffect(false); }

void HeroVisuals::SetReadyEffect(bool isOn) { readyRing->SetActive(isOn); }

void HeroVisuals::ShowClassEffect(CharacterClassEffectTypes effect) {
  classEffect->Object().SetActive(true);
  classEffect->SetSprite(effect == CharacterClassEffectTypes::Weak     ? "icons/classes/effect_weak"
                         : effect == CharacterClassEffectTypes::Strong ? "icons/classes/effect_strong"
                                                                       : "icons/classes/effect_normal");
}

void HeroVisuals::HideClassEffect() { classEffect->Object().SetActive(false); }

void HeroVisuals::ShowBars(bool isShown) { bars->SetActive(isShown); }

void HeroVisuals::Die() {
  if (dying) return;
  dying = true;
  PresentStatsUpdatesIfAvailable(true);
  ShowBars(false);
  SetReadyEffect(false);
  HideClassEffect();
  animations->HeroDiedAnimation();
}

Task<> HeroVisuals::HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets,
                                        std::vector<Weak<HeroVisuals>> struck, Weak<HexMapVisuals> hexMap) {
  return StartRoutine(Attack(std::move(action), std::move(targets), std::move(struck), std::move(hexMap)));
}

Task<> HeroVisuals::Attack(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets,
                           std::vector<Weak<HeroVisuals>> struck, Weak<HexMapVisuals> hexMap) {
  const Ability& ability = *action->ability;
  animations->idle = false;
  animations->attackKeyFrameWasSet = false;
  for (const auto& target : targets) {
    if (!target || target == &Object()) continue;
    figureParent->GetOrAdd<LookAtDirections>()->LookAtNextPosition(target->WorldPosition());
    break;
  }
  animations->HeroAbilityAnimation(ability);
  const auto effects = Get<HeroParticleEffects>();
  if (ability.GetAbilityType() == AbilityType::Spawn && hexMap && effects) {
    for (const Ref<Character>& spawned : action->spawnedObjects) {
      if (const BattleHex* at = spawned->mapPosition.Get()) {
        if (const auto tile = hexMap->TileAt(*at)) effects->PlayEffectOnObject(ability.TargetEffectId(), tile);
      }
    }
  }
  // A reaction of the attacker itself can cut the animation before its key frame, so the volley goes on without it.
  co_await WaitUntilWithTimeout([&] { return animations->attackKeyFrameWasSet; }, 0.7);
  // The blow is heard as it lands: its own sound when it hits, a miss otherwise.
  if (const auto sfx = Get<HeroSFX>()) {
    if (action->actionResult.DidHit()) {
      sfx->PlayAbilityEffect(ability.SoundEffectId());
    } else {
      sfx->Miss();
    }
  }
  if (ability.AnimationType() == AbilityAnimationType::Bombardment) {
    // Shells fall on the board at random; a close-up has no board, and then the blow alone is shown.
    if (hexMap) co_await FireBombardment(hexMap);
  } else {
    co_await FireProjectiles(ability, targets);
  }
  const HeroActionResultType rolled = action->actionResult.resultType;
  for (const auto& targetView : struck) {
    if (!targetView || targetView == this) continue;
    const auto targetAnimations = targetView->Animations();
    if (const auto targetEffects = targetView->Get<HeroParticleEffects>())
      targetEffects->PlayEffectOnSelf(ability.TargetEffectId(), true);
    if (rolled == HeroActionResultType::Miss) {
      targetView->FloatText("Miss", Color::WHITE);
    } else if (rolled == HeroActionResultType::Critical) {
      targetView->FloatText("Critical!", Color{1, 0.45f, 0.3f, 1});
    } else if (rolled == HeroActionResultType::Blocked) {
      targetView->FloatText("Blocked", Color{0.7f, 0.85f, 1, 1});
    }
    if (ability.TargetOptions() == AbilityTargetOptions::AllyHero) {
      targetAnimations->HeroHealAnimation();
    } else if (rolled == HeroActionResultType::Standard) {
      targetAnimations->HeroHitAnimation();
    } else {
      targetAnimations->TriggerReactionAnimation(rolled);
    }
    targetView->PresentStatsUpdatesIfAvailable(true);
  }
  animations->idle = true;
  co_await animations->WaitForIdleAnimation();
}

Task<> HeroVisuals::FireProjectiles(const Ability& ability, std::vector<Weak<SceneObject>> targets) {
  const AbilityType type = ability.GetAbilityType();
  const bool onEnemy = ability.AnimationType() == AbilityAnimationType::OnEnemy;
  const bool isAlly = type == AbilityType::BoostAlly;
  const bool shoots = onEnemy || isAlly || type == AbilityType::Ranged || type == AbilityType::Magic;
  const auto params = animations->AnimationParams();
  if (!shoots || !params || !params->HasProjectile(isAlly)) co_return;
  const auto aimAt = [](const SceneObject& target) {
    return target.WorldPosition() + Vector2{0, 0.6f} * target.Scale().y;
  };
  const Vector2 from = Object().WorldPosition() + Vector2{0, 0.7f} * Object().Scale().y;
  // A chain leaps from each target to the next once it has landed; any other volley flies at once, all from here.
  const bool chained = ability.RangeType() == AbilityRangeType::Chain;
  std::vector<Task<>> flying;
  std::optional<Vector2> previous;
  for (const auto& target : targets) {
    if (!target) continue;
    const auto shot = params->InstantiateProjectile(isAlly);
    if (!shot) continue;
    shot->SetScale(shot->Scale() * std::abs(Object().Scale().y));
    const Vector2 to = aimAt(*target);
    // Shots that appear on the enemy are drawn with it.
    if (onEnemy) {
      if (const auto targetSorting = target->Get<SortingGroup>()) {
        shot->GetOrAdd<SortingGroup>()->SetSorting(targetSorting->GetSortingLayer(), targetSorting->SortingOrder());
      }
    }
    const Vector2 start = onEnemy ? to : (chained && previous ? *previous : from);
    if (chained) {
      co_await Fly(shot, start, to);
    } else {
      flying.push_back(StartRoutine(Fly(shot, start, to)));
    }
    previous = to;
  }
  co_await WhenAll(std::move(flying));
}

Task<> HeroVisuals::FireBombardment(Weak<HexMapVisuals> hexMap) {
  const auto params = animations->AnimationParams();
  if (!params || !params->HasProjectile(false) || hexMap->Width <= 0 || hexMap->Height <= 0) co_return;
  Random& random = GameRandom::Secondary();
  std::vector<Task<>> falling;
  falling.reserve(BOMBARDMENT_PROJECTILE_COUNT);
  for (int32_t i = 0; i < BOMBARDMENT_PROJECTILE_COUNT && hexMap; ++i) {
    const auto shot = params->InstantiateProjectile(false);
    if (!shot) break;
    const auto tile = hexMap->TileAt(random.Next(0, hexMap->Width), random.Next(0, hexMap->Height));
    if (!tile) {
      shot->Destroy();
      continue;
    }
    falling.push_back(StartRoutine(
        Fly(shot, Vector2{random.Range(-6.f, 6.f), 10}, tile->Object().WorldPosition() + Vector2{0, 0.2f})));
    co_await WaitSeconds(
        random.Range(BOMBARDMENT_MIN_DELAY_BETWEEN_PROJECTILES_SEC, BOMBARDMENT_MAX_DELAY_BETWEEN_PROJECTILES_SEC));
  }
  co_await WhenAll(std::move(falling));
}

Task<> HeroVisuals::Fly(Weak<SceneObject> shot, Vector2 from, Vector2 to) {
  shot->SetWorldPosition(from);
  shot->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * 57.29578f);
  const float flight = std::max(0.15f, Distance(from, to) / 14);
  for (float t = 0; t < flight && shot; t += DeltaTime()) {
    shot->SetWorldPosition(from + (to - from) * (t / flight));
    co_await NextFrame();
  }
  if (shot) shot->Destroy();
}

}  // namespace velmora
