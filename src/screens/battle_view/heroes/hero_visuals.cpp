#include "screens/battle_view/heroes/hero_visuals.h"

#include <fmt/core.h>

#include "engine/render/sorting.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/hero_animations.h"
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

}  // namespace velmora
