/*
 * Trades a player's orbs for a hero of the same kind, with every check made before the first
 * change.
 */
#include "game/heroes/fractioned_recruit.h"

#include <algorithm>

#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::FractionedRecruit {

bool Recruit(Player& player, const Ref<Character>& character, IAnalyticsManager& analytics) {
  const int32_t cost = character->BaseData().FractionCost();
  const int32_t kind = character->BaseId();
  // Compares kinds, not instances: owning another hero with the same BaseId also blocks the
  // recruit.
  const bool owned = std::ranges::any_of(player.AllCharacters(),
                                         [kind](const Ref<Character>& hero) { return hero->BaseId() == kind; });
  // A cost below 1 means the kind has no price. At a cost of 50, a balance of 50 is enough.
  if (cost < 1 || owned || player.GetEvoItemBalance(kind) < cost) return false;
  // A hero that cannot join keeps the player's orbs.
  if (!player.AddCharacterToPlayer(character, -1, false, true)) return false;
  player.RemoveEvoItem(character->BaseId(), cost);
  analytics.ReportRecruit(*character, RECRUIT_SOURCE);
  return true;
}

}  // namespace velmora::FractionedRecruit
