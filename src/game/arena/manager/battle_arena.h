#pragma once

#include "core/di/inject.h"
#include "game/battle/flow/i_battle_arena.h"

namespace velmora {

class ArenaManager;

// Answers the battles of the online maps from the arena's hub.
class BattleArena final : public IBattleArena {
 public:
  Ref<ArenaLeague> GetLeagueForMap(int32_t mapId) const override;
  Ref<BattleData> GetLeagueBattleMap(int32_t mapId) const override;
  std::string GetPlayerName(const std::string& userId) override;
  void CreateMineMatch(const std::string& enemyUserId, Ref<BattleInfo> battleInfo,
                       std::optional<EnergyUsageLog> energyUsageLog, std::function<void(bool)> callback) override;

 private:
  Inject<ArenaManager> arena;
};

}  // namespace velmora
