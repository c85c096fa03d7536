#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/arena/dedovo/session_init_model.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

struct BattleData;

// The remote functions of the attack-and-defence arena. Every failure, a senseless reply included, is a failed result
// that has been logged.
class IDedOvoBackendServices {
 public:
  struct StartBattleResult {
    int64_t battleLogId = 0;
    // Of the dice that the battle is to be fought with.
    int64_t seed = 0;
  };
  using Party = std::vector<Ref<Character>>;

  virtual ~IDedOvoBackendServices() = default;

  // New opponents, in place of those that the backend holds for the player.
  virtual Task<BackendResult<std::vector<BattleCardModel>>> GeneratePotentialBattles() = 0;
  virtual Task<BackendResult<std::vector<BattleCardModel>>> GetPotentialBattles() = 0;
  virtual Task<BackendResult<StartBattleResult>> StartBattle(int64_t potentialBattleId,
                                                             const Party& attackingParty) = 0;
  // The value is whether the backend accepted the result, which it works out from the battle's record where there is
  // one, fought with the dice of the seed that its start gave; a loss may come without.
  virtual Task<BackendResult<bool>> EndBattle(int64_t battleLogId, BattleResult battleResult, Ref<BattleData> record,
                                              int64_t seed) = 0;
  // Without the battles that were never finished.
  virtual Task<BackendResult<std::vector<BattleLogModel>>> GetBattleLogs() = 0;
  virtual Task<BackendResult<int32_t>> GetPlayerScore() = 0;
  virtual Task<BackendResult<SessionInitModel>> InitSession() = 0;
  // The value is whether the backend accepted the party.
  virtual Task<BackendResult<bool>> SetDefenseParty(const Party& party) = 0;
};

}  // namespace velmora
