#pragma once

#include <cstdint>

#include "server/functions/adding.h"

namespace velmora::server {

// The attack-and-defence arena: its cycles, the players' scores and defence parties, the opponents they are offered,
// and the battles they fight against them.
void AddArenaFunctions(FunctionRegistry& functions, const ServerContent& content, BattleDice& dice);

// Pays what each ended round's tiers show for its end, once; every call of the arena's does this first.
void PayEndedArenaRounds(TreeStore& tree, const ServerContent& content, int64_t now);

}  // namespace velmora::server
