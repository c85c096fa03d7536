#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"
#include "game/arena/leagues/group_info.h"
#include "game/arena/leagues/league_system.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/battle/effects/battle_rule.h"

namespace velmora {

class Archive;

// One round of a league.
struct ArenaCycle {
  // The key of the id, which the server and the game compare on its own to tell whether a round has changed.
  struct Keys {
    static constexpr char ID[] = "id";
  };

  std::string id;
  std::string displayName;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t groupSize = 0;
  std::vector<RewardTier> rewardTiers;
  std::vector<BattleRule> leagueRules;
  Ref<LeagueSystem> leagueSystem;  // may be empty

  Ref<ArenaCycle> Copy() const;

  void Fields(Archive& a);
};

// The local player's membership in a league.
struct ArenaLeagueData {
  // The keys of the members that the server stores of a round's player and reads on their own, which `Fields` lists
  // with the others.
  struct Keys {
    static constexpr char GROUP[] = "group";
    static constexpr char HERO_ID[] = "heroId";
    static constexpr char GROUP_INFO[] = "groupInfo";
  };

  ArenaTypes arenaType = ArenaTypes::GoldenVale;
  std::string group;
  std::string user;
  // The hero chosen as the reward; below 1 when none was.
  int32_t heroId = 0;
  Ref<ArenaCycle> cycle;  // may be empty
  GroupInfo groupInfo;
  std::string groupName;

  ArenaLeagueData() = default;
  explicit ArenaLeagueData(ArenaTypes arenaType) : arenaType(arenaType) {}

  // Has its own cycle, and no chosen hero.
  Ref<ArenaLeagueData> Copy() const;

  void Fields(Archive& a);
};

}  // namespace velmora
