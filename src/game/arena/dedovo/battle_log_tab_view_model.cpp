/*
 * Fetches the player's past battles for the log tab and passes the screen's end-of-cycle event on
 * to the tab's own listeners.
 */
#include "game/arena/dedovo/battle_log_tab_view_model.h"

#include "game/arena/dedovo/ded_ovo_screen_view_model.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/backend/gateway/error_codes.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void BattleLogTabViewModel::Initialize() {
  dedOvoScreenViewModel->OnCycleEnded.Add(this, &BattleLogTabViewModel::OnCycleEnded);
}

void BattleLogTabViewModel::OnCycleEnded() { OnResetRequired(); }

Task<BackendResult<std::vector<BattleLogModel>>> BattleLogTabViewModel::GetBattleLogs() {
  // Without a local player no request goes out: the caller gets an already finished task that
  // holds an error, so it can treat this case like a failed reply.
  if (!localPlayerProvider->LocalPlayer()) {
    return TaskFromResult(BackendResult<std::vector<BattleLogModel>>(
        ErrorData{"No local player", ErrorCodes::DedOvo::ClientErrorLocalPlayerIdNull}, ResultErrorReportMode::Error));
  }
  return backendServices->GetBattleLogs();
}

}  // namespace velmora
