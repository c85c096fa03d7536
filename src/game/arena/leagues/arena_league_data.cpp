/*
 * Copies and serializes a player's league membership and the cycle it belongs to. A membership
 * copies its cycle, and the cycle copies its league system, so the references are followed level
 * by level.
 */
#include "game/arena/leagues/arena_league_data.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {

Ref<ArenaCycle> ArenaCycle::Copy() const {
  // Copying the members copies the reference too, so the next line replaces it with the copy's own
  // league system.
  const auto copy = MakeRef<ArenaCycle>(*this);
  copy->leagueSystem = CopyOf(leagueSystem);
  return copy;
}

void ArenaCycle::Fields(Archive& a) {
  a(Keys::ID, id);
  a("displayName", displayName);
  a("startTime", startTime);
  a("endTime", endTime);
  a("groupSize", groupSize);
  a("rewardTiers", rewardTiers);
  a("leagueRules", leagueRules);
  a("leagueSystem", leagueSystem);
}

Ref<ArenaLeagueData> ArenaLeagueData::Copy() const {
  const auto copy = MakeRef<ArenaLeagueData>(*this);
  copy->heroId = 0;
  if (cycle) copy->cycle = cycle->Copy();
  return copy;
}

void ArenaLeagueData::Fields(Archive& a) {
  a("arenaType", arenaType);
  a(Keys::GROUP, group);
  a("user", user);
  a(Keys::HERO_ID, heroId);
  a("cycle", cycle);
  a(Keys::GROUP_INFO, groupInfo);
  a("groupName", groupName);
}

}  // namespace velmora
