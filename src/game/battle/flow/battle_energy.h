#pragma once

#include <cstdint>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "game/player/energy/energy_data.h"

namespace velmora {

class ArenaLeague;
class BattleInfo;
class IAnalyticsManager;
class IMinesBackend;
class IPlayerEnergyManager;

// The energy that a battle is paid with as it begins.
namespace BattleEnergy {

// What a battle costs: energy of one kind, and how much of it.
struct Price {
  EnergyType type = EnergyType::World;
  int32_t amount = 0;
};

// A summary or a replay is only looked at, and costs nothing.
bool IsOnlyViewed(const BattleInfo& battle);

// Takes the price from `energy`, unless the battle is only looked at, and reports a price above nothing under the
// source of the battle's kind.
void Spend(const BattleInfo& battle, const Price& price, IPlayerEnergyManager& energy, IAnalyticsManager& analytics);

// Asks the server to open the battle of a tournament's place in `league`, telling it the energy as it will stand once
// the price is paid. Once it has opened it, and only then, the price is spent and the battle takes the server's dice.
// A battle that the server would not open costs nothing. Ends with whether it was opened; it stops with whoever
// awaits it.
Task<bool> OpenOnServer(Price price, IMinesBackend& backend, Ref<ArenaLeague> league, Ref<BattleInfo> battle,
                        IPlayerEnergyManager& energy, IAnalyticsManager& analytics);

}  // namespace BattleEnergy
}  // namespace velmora
