#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/results/expected.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {

struct BattleData;

// How a battle ended when its record is fought again with the game's own rules: the engine drives each side by the
// record's orders and rolls, the attacker on the local side. `Victory` is the attacker's, `Defeat` the defender's;
// a record that runs out before either side has fallen ends in `Retreat`. A record that indexes outside the game's
// tables, is of another engine, or whose orders the engine does not take, or that they take elsewhere than the record
// says, gives its reason instead. The game's own dice are left as they were. With the seed of the dice that the
// battle was given, a record whose rolls are not those of its dice is refused too.
Expected<BattleInfoResult> ReplayedOutcome(const BattleData& record,
                                           const std::vector<PotentialStatus>& attackerStatuses = {},
                                           const std::vector<PotentialStatus>& defenderStatuses = {},
                                           std::optional<int64_t> diceSeed = {});

}  // namespace velmora
