#include "game/arena/arena_match.h"

#include <fmt/core.h>

#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"

namespace velmora {

void ArenaMatch::UpdateMatchResult(int32_t newResult) {
  result = newResult;
  onMatchResultChanged();
}

std::string ArenaMatch::ToString() const {
  return fmt::format("{0} VS {1} result: {2} at {3}", attackerId, defenderId, result, startTime);
}

bool ArenaMatch::operator==(const ArenaMatch& other) const {
  return attackerId == other.attackerId && defenderId == other.defenderId && startTime == other.startTime;
}

void ArenaMatch::Fields(Archive& a) {
  a("attackerId", attackerId);
  a("attackerPower", attackerPower);
  a("defenderId", defenderId);
  a("defenderPower", defenderPower);
  a("result", result);
  a("startTime", startTime);
  a("attackerStartChars", attackerStartChars);
  a("defenderStartChars", defenderStartChars);
  a("defenderEndHP", defenderEndHP);
  a("attackerEndHP", attackerEndHP);
  a("defenderGlobalStatuses", defenderGlobalStatuses);
  a("attackerGlobalStatuses", attackerGlobalStatuses);
}

}  // namespace velmora
