/*
 * Declares the arena's client of the game's backend, with one asynchronous method for each
 * request. It keeps nothing between calls: ids, seeds and parties come in as arguments, and
 * results leave only through the returned tasks.
 */
#pragma once

#include "core/di/inject.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"

namespace velmora {

class IBackendServices;
class ISaveGameService;

class DedOvoBackendServices final : public IDedOvoBackendServices {
 public:
  Task<BackendResult<std::vector<BattleCardModel>>> GeneratePotentialBattles() override;
  Task<BackendResult<std::vector<BattleCardModel>>> GetPotentialBattles() override;
  Task<BackendResult<StartBattleResult>> StartBattle(int64_t potentialBattleId, const Party& attackingParty) override;
  Task<BackendResult<bool>> EndBattle(int64_t battleLogId, BattleResult battleResult, Ref<BattleData> record,
                                      int64_t seed) override;
  Task<BackendResult<std::vector<BattleLogModel>>> GetBattleLogs() override;
  Task<BackendResult<int32_t>> GetPlayerScore() override;
  Task<BackendResult<SessionInitModel>> InitSession() override;
  Task<BackendResult<bool>> SetDefenseParty(const Party& party) override;

 private:
  Inject<IBackendServices> backend;
  // Needed only by `SetDefenseParty`, which uploads the save before it sends a party that has
  // heroes.
  Inject<ISaveGameService> saveGameService;
};

}  // namespace velmora
