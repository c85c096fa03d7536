/*
 * Collects status effects for a player from a shared list of providers, and picks the strongest
 * overworld effect within a party. The list is built the first time GetStatusProviders runs, and
 * the forwarding methods walk it in insertion order, passing the same output on to each provider
 * in turn.
 */
#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/statuses/pillars_statuses_provider.h"
#include "game/heroes/character.h"
#include "game/player/player.h"

namespace velmora {

const Ref<Player::StatusProviders>& Player::GetStatusProviders() const {
  // A list that exists but is empty counts as built, so the local player check below runs once per
  // list and later changes to its answer go unnoticed.
  if (statusProviders) return statusProviders;
  statusProviders = MakeRef<StatusProviders>();
  Container* services = ProjectServicesLocator::GetContainer();
  if (IsMainLocalPlayer() && services && services->HasBinding<PillarsStatusesProvider>()) {
    statusProviders->push_back(services->ResolveRef<PillarsStatusesProvider>());
  }
  return statusProviders;
}

void Player::AddValidStatuses(const Character& character, std::vector<StatModifier>& modifiedStatuses) const {
  for (const auto& provider : *GetStatusProviders()) provider->AddValidStatuses(character, modifiedStatuses);
}

void Player::AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const {
  for (const auto& provider : *GetStatusProviders()) provider->AddStatusesForSerialization(modifiedStatuses);
}

void Player::AdjustPowerByStatuses(const Character& character, float& power) const {
  for (const auto& provider : *GetStatusProviders()) provider->AdjustPowerByStatuses(character, power);
}

void Player::AddExternalStatusProvider(Ref<IStatusesProvider> statusesProvider) {
  GetStatusProviders()->push_back(std::move(statusesProvider));
}

void Player::UseOtherPlayerStatusProviders(const Player* other) {
  // Both players then hold the same list, so a provider added through one is seen by the other.
  if (other) statusProviders = other->GetStatusProviders();
}

std::optional<StatModifier> Player::GetBaseActiveOverworldEffect(const Characters& party, StatModifierTypes type) {
  std::optional<StatModifier> best;
  for (const Ref<Character>& hero : party) {
    if (!hero->IsAlive()) continue;
    std::optional<StatModifier> effect = hero->GetOverworldEffectsOfType(type);
    // The strict comparison keeps the earlier hero's effect on a tie: powers 5, 8 and 8 give the
    // second hero's.
    if (effect && (!best || effect->power > best->power)) best = std::move(effect);
  }
  return best;
}

std::optional<StatModifier> Player::GetBestActiveOverworldEffect(StatModifierTypes type) const {
  return GetBaseActiveOverworldEffect(party, type);
}

}  // namespace velmora
