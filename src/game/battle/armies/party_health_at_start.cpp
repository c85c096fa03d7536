/*
 * Pairs health with heroes by place alone, so Keep must be called in party order; an empty place
 * is skipped without shifting the rest.
 */
#include "game/battle/armies/party_health_at_start.h"

#include "game/heroes/character.h"

namespace velmora {

void PartyHealthAtStart::Keep(const Character& hero) { health.push_back(hero.GetHealth("Story")); }

void PartyHealthAtStart::GiveBack(const std::vector<Ref<Character>>& party) const {
  for (size_t i = 0; i < party.size() && i < health.size(); ++i) {
    if (party[i]) party[i]->SetCurrHealth(health[i]);
  }
}

}  // namespace velmora
