/*
 * Pairs each rule field with its JSON key, from LeagueSystem down through its nested parts. The
 * key strings are the data format: a field may be renamed alone, but a changed key no longer
 * matches existing data.
 */
#include "game/arena/leagues/league_system.h"

#include "core/json/archive.h"

namespace velmora {

void LeagueTierRule::Fields(Archive& a) {
  a("type", type);
  a("max", max);
  a("min", min);
}

void LeagueRanksRankingInfo::Fields(Archive& a) {
  a("down", down);
  a("up", up);
}

void LeagueRanks::Fields(Archive& a) {
  a("amount", amount);
  a("ranking", ranking);
  a("tierRules", tierRules);
}

void LeagueChooseHeroReward::Fields(Archive& a) { a("options", options); }

void LeagueSystem::Fields(Archive& a) {
  a("allowedCaptures", allowedCaptures);
  a("ranks", ranks);
  a("chooseHeroReward", chooseHeroReward);
  a("energyCostPerLevel", energyCostPerLevel);
  a("powerRequirement", powerRequirement);
  a("isManualBattlesOnly", isManualBattlesOnly);
}

}  // namespace velmora
