/*
 * Keeps a hero's hit points in labelled providers, each holding current health and the maximum it
 * was measured against. Reads and writes go through GetOrCreateHealthProvider, so a label that was
 * not used before starts at full health. RefreshStats hands its new maximum to
 * ApplyHealthBasedOnContext, which either rescales wounds or heals fully. Reading the maximum can
 * itself refresh the stats and change health, so the methods here take MaxHealth first and health
 * after it.
 */
#include "game/heroes/character.h"

#include <algorithm>
#include <set>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/health_provider.h"

namespace velmora {
namespace {

HealthProvider* FindHealthProvider(const CharacterData& data, std::string_view label) {
  for (const auto& provider : data.healthProviders) {
    if (provider->label == label) return provider.Get();
  }
  return nullptr;
}

// An empty label means the source's current one. The target stores the value under that label and
// clamps it to its own maximum, so 150 health given to a hero with a maximum of 100 becomes 100.
void Transfuse(Character& source, Character& target, std::string_view healthLabel, bool silent) {
  const std::string label(healthLabel.empty() ? source.CurrHealthLabel() : healthLabel);
  if (label == GameConsts::Healing::PredefinedLabels::STORY) {
    ErrorReportWrapper::Breadcrumb(Format("character class = {0} serialId={1}", source.CharClass(), source.SerialId()));
    ErrorReportWrapper::Breadcrumb(Format("healthLabel = {0}", healthLabel));
    VortisanLogger::LogReportedError("Unexpected: targetLabel is set to Story, see breadcrumbs");
    return;
  }
  // Brings the source's health up to date with its viewing context before it is read.
  source.RefreshStats();
  target.SetHealth(label, source.CurrHealth(), silent);
}

}  // namespace

// Const only towards callers: a missing label adds a full provider to the data.
HealthProvider& Character::GetOrCreateHealthProvider(std::string_view label) const {
  if (HealthProvider* provider = FindHealthProvider(*data, label)) return *provider;
  const int32_t maxHealth = MaxHealth();
  // Reading the maximum can refresh the stats, and that creates the current label's provider.
  if (HealthProvider* provider = FindHealthProvider(*data, label)) return *provider;
  return *data->healthProviders.emplace_back(MakeRef<HealthProvider>(std::string(label), maxHealth, maxHealth));
}

// Of several providers with one label, the first stays.
void Character::RefreshHealthProviders() {
  std::set<std::string> labels;
  std::erase_if(data->healthProviders, [&](const auto& provider) { return !labels.insert(provider->label).second; });
}

void Character::SetCurrHealthLabel(std::string label, bool shouldAnimate, bool silent) {
  currHealthLabel = std::move(label);
  if (!silent) onHealthChanged(shouldAnimate);
}

int32_t Character::GetHealth(std::string_view label) const { return GetOrCreateHealthProvider(label).currHealth; }

void Character::SetHealth(std::string_view label, int32_t value, bool silent) {
  const int32_t maxHealth = MaxHealth();
  const int32_t health = std::clamp(value, 0, maxHealth);
  HealthProvider& provider = GetOrCreateHealthProvider(label);
  // A new maximum counts as a change too, since the percentage moves even when the health number
  // stays.
  const bool didChange = provider.currHealth != health || provider.relativeMaxHealth != maxHealth;
  provider.SetHealth(health, maxHealth);
  if (didChange && !silent) onHealthChanged(true);
}

int32_t Character::MissingHealth() const {
  const int32_t maxHealth = MaxHealth();
  return maxHealth - CurrHealth();
}

float Character::HealthPercentage(std::string_view label) const {
  const auto maxHealth = static_cast<float>(MaxHealth());
  return static_cast<float>(GetHealth(label)) / maxHealth;
}

// percentAmount is a fraction of the maximum: 0.25 of 200 adds 50, so 30 becomes 80. Part points
// are cut off, and SetHealth stops the sum at the maximum.
void Character::Heal(std::string_view label, float percentAmount) {
  const float healed = static_cast<float>(MaxHealth()) * percentAmount;
  SetHealth(label, TruncateToInt(healed + static_cast<float>(GetHealth(label))));
}

int32_t Character::ClampHealthToMax() {
  const int32_t maxHealth = MaxHealth();
  if (CurrHealth() > maxHealth) SetCurrHealth(maxHealth);
  return maxHealth;
}

// Keeps the wounded share when the maximum changes: 30 of 120 becomes 50 of 200. It writes to the
// provider directly, so onHealthChanged is not called here.
void Character::RefreshHealthRatioIfNeeded(int32_t newMaxHealth) {
  HealthProvider& provider = GetOrCreateHealthProvider(currHealthLabel);
  if (provider.relativeMaxHealth == newMaxHealth) return;
  if (provider.relativeMaxHealth == 0) {
    // A zero maximum gives no ratio to keep, so the hero starts full.
    provider.SetHealth(newMaxHealth, newMaxHealth);
    return;
  }
  const float ratio = static_cast<float>(provider.currHealth) / static_cast<float>(provider.relativeMaxHealth);
  // Rounding must not kill a living hero.
  const int32_t minHealth = provider.currHealth > 0 ? 1 : 0;
  provider.SetHealth(std::clamp(RoundToInt(ratio * static_cast<float>(newMaxHealth)), minHealth, newMaxHealth),
                     newMaxHealth);
}

void Character::ApplyHealthBasedOnContext(int32_t maxHealth) {
  // DontHeal contexts and the listed labels carry wounds over; elsewhere a stats refresh restores
  // full health.
  const bool keepsWounds = ViewingContext().healthBehaviour == ContextHealthBehaviour::DontHeal ||
                           Contains(GameConsts::Healing::LABELS_WITH_DEFAULT_HEALING, currHealthLabel);
  if (keepsWounds) {
    RefreshHealthRatioIfNeeded(maxHealth);
  } else {
    SetCurrHealth(maxHealth);
  }
}

void Character::AdjustCurrentHealthAfterLevelUp() {
  const int32_t maxHealth = MaxHealth();
  // A living provider gains the points that the last level added, so 40 of 100 becomes 60 of 120;
  // those at zero stay at zero.
  const int32_t gain = maxHealth - CalculateMaxHealth(Level() - 1, Rank(), AscensionLevel());
  for (const auto& provider : data->healthProviders) {
    // Reading the maximum may have refreshed the stats and fitted this provider to the new level already.
    if (provider->currHealth <= 0 || provider->relativeMaxHealth == maxHealth) continue;
    provider->SetHealth(std::min(provider->currHealth + gain, maxHealth), maxHealth);
  }
}

void Character::PerformHealthTransfusion(std::span<const Ref<Character>> sources,
                                         std::span<const Ref<Character>> targets, std::string_view healthLabel,
                                         bool silent) {
  for (const auto& source : sources) {
    for (const auto& target : targets) {
      // Heroes are paired by serial id, so a source without a counterpart is passed over.
      if (source->SerialId() == target->SerialId()) Transfuse(*source, *target, healthLabel, silent);
    }
  }
}

}  // namespace velmora
