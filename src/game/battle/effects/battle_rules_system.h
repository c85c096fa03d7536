#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rule.h"

namespace velmora {

VELMORA_ENUM(RequirementStatus, OK = 0, MissingCharacter = 1, LevelTooLow = 2, RankTooLow = 3,
             HasExcludedCharacter = 4);

// Checks parties against the requirements among a battle's rules.
namespace BattleRulesSystem {

using RequirementStatus = velmora::RequirementStatus;

// One status per rule, in rule order. Two requirements of one type are never met by the same hero.
std::vector<RequirementStatus> ValidateParty(std::span<const BattleRule> rules, std::span<const Ref<Character>> party,
                                             PlayerOptions playerType, bool ignoreHealth = false);
// Words the first unmet requirement; empty when all are met.
std::string ValidatePartyDisplayText(std::span<const BattleRule> rules, std::span<const Ref<Character>> party,
                                     PlayerOptions playerType);

}  // namespace BattleRulesSystem

// What a formation slot is restricted to: a class id or a faction, or nothing.
struct CellLimit {
  std::optional<BattleRuleType> type;
  int32_t value = 0;
};

std::map<int32_t, std::vector<BattleRule>> ToPositionalRulesLookup(std::span<const BattleRule> rules);
// A class requirement wins over a faction requirement.
CellLimit ToFactionOrClassCellLimitForPosition(std::span<const BattleRule> rules, int32_t position);
// The slots to fill first for the party size that the first Party rule asks for.
std::vector<int32_t> ExtractPreferredBattlePositionsFromPartyRule(std::span<const BattleRule> rules);

}  // namespace velmora
