#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/text/enum.h"
#include "game/heroes/power_requirement.h"

namespace velmora {

class Archive;

VELMORA_ENUM(LeagueGroupingRuleType, Power = 4);

// The range of a value that places a player in a tier.
struct LeagueTierRule {
  LeagueGroupingRuleType type{};
  int32_t max = 0;
  int32_t min = 0;

  void Fields(Archive& a);
};

// How many places at each end of a group go down or up.
struct LeagueRanksRankingInfo {
  int32_t down = 0;
  int32_t up = 0;

  void Fields(Archive& a);
};

// The ladder of a league. Both lists are by tier.
struct LeagueRanks {
  // The steps in each tier.
  std::vector<int32_t> amount;
  LeagueRanksRankingInfo ranking;
  std::vector<LeagueTierRule> tierRules;

  void Fields(Archive& a);
};

struct LeagueChooseHeroReward {
  // Hero base ids.
  std::vector<int32_t> options;

  void Fields(Archive& a);
};

// The rules of one cycle of a league.
struct LeagueSystem {
  // How many mines a player may hold at once; below 1 leaves the default.
  int32_t allowedCaptures = 0;
  LeagueRanks ranks;
  LeagueChooseHeroReward chooseHeroReward;
  // Above 0, it replaces the mines' energy costs.
  float energyCostPerLevel = 0;
  // Without one, the league's mines require no power.
  std::optional<PowerRequirement> powerRequirement;
  bool isManualBattlesOnly = false;

  void Fields(Archive& a);
};

}  // namespace velmora
