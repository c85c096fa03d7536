/*
 * Answers every league lookup with the one league the test sets, and everything else with empty or
 * zero results.
 */
#pragma once

#include <vector>

#include "game/arena/i_arena_manager.h"
#include "game/battle/effects/battle_rule.h"

namespace velmora {

// The tournaments the player is in: one league, or none.
struct FakeLeagues : IArenaManager {
  // Both overloads ignore their argument, so a test cannot use them to tell a lookup by type from
  // one by number.
  Ref<ArenaLeague> GetLeague(ArenaTypes) override { return league; }
  Ref<ArenaLeague> GetLeague(int32_t) override { return league; }
  std::vector<BattleRule> GetRulesForLocation(const OverworldLocation&) override { return {}; }
  int32_t GetLocalPlayerVictories() const override { return 0; }
  int32_t FriendsCount() const override { return 0; }
  void UpdateOnlineMineHeroes(const Ref<Mine>&) override {}
  Ref<ArenaLeague> league;
};

}  // namespace velmora
