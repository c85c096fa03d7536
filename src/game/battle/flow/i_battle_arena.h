#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ownership/ref.h"
#include "game/player/energy/energy_usage_log.h"

namespace velmora {

class ArenaLeague;
class BattleInfo;
struct BattleData;

// What battles on the online maps ask of the arena. Battles elsewhere run without one bound.
class IBattleArena {
 public:
  virtual ~IBattleArena() = default;

  // Both are empty for a map that no league is fought on.
  virtual Ref<ArenaLeague> GetLeagueForMap(int32_t mapId) const = 0;
  virtual Ref<BattleData> GetLeagueBattleMap(int32_t mapId) const = 0;

  virtual std::string GetPlayerName(const std::string& userId) = 0;
  // Reports the local player's attack on the battle's enemy player, who goes by `enemyUserId`.
  virtual void CreateMineMatch(const std::string& enemyUserId, Ref<BattleInfo> battleInfo,
                               std::optional<EnergyUsageLog> energyUsageLog,
                               std::function<void(bool success)> callback) = 0;
};

}  // namespace velmora
