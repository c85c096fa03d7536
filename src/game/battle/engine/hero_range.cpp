/*
 * Gathers the abilities a hero may use on each hex, keeping the preferred one in front.
 */
#include "game/battle/engine/hero_range.h"

#include "core/collections/list_functions.h"
#include "game/heroes/abilities/ability.h"

namespace velmora {

void HeroRange::Add(BattleHex& hex, const Ref<Ability>& ability) {
  // Hexes are matched by address, so they must all belong to the same board.
  const auto entry = std::ranges::find(entries, &hex, &Entry::hex);
  if (entry == entries.end()) {
    entries.push_back({&hex, {ability}});
    return;
  }
  auto& abilities = entry->abilities;
  const bool firstStays =
      IsContainedIn(abilities.front()->GetAbilityType(), AbilityType::Ranged, AbilityType::Magic, AbilityType::Spawn);
  // After Melee, a Ranged ability goes in front; whatever comes next is then added at the end.
  abilities.insert(firstStays ? abilities.end() : abilities.begin(), ability);
}

const HeroRange::Entry* HeroRange::Find(const BattleHex& hex) const {
  return FindPointer(entries, [&](const Entry& entry) { return entry.hex == &hex; });
}

}  // namespace velmora
