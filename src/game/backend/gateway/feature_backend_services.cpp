/*
 * Two thin adapters put feature calls onto the shared gateway: one turns the callback style of a
 * remote call into a task, the other sends a player's statuses and drops the outcome. Both start
 * from the gateway's common parameters.
 */
#include "game/backend/gateway/feature_backend_services.h"

#include "core/json/json_helper.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/battle/effects/potential_status.h"
#include "game/player/player.h"
#include "game/progress/seasons/season_config.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

Task<Expected<std::vector<SeasonConfigBackendDto>>> SeasonBackendServices::GetSeasonsBackendDtos() {
  // Both callbacks capture this by value, so the task can still be completed after this function
  // has returned.
  const TaskCompletionSource<Expected<std::vector<SeasonConfigBackendDto>>> seasons;
  // Only the message of a failure is passed on; its code and `isLostConnection` are lost to the
  // caller.
  backendServices->ExecuteRemoteFunctionWithData(
      ServerContract::Functions::SEASONS_GET, backendServices->GetFunctionParamsDict(),
      [seasons](const Json& reply) {
        seasons.SetResult(JsonHelper::FromJson<SeasonConfigBackendDto>(ToJsonText(reply)));
      },
      [seasons](const ErrorData& error) { seasons.SetResult(Unexpected{error.message}); });
  return seasons.GetTask();
}

void GlobalCharacterStatusesBackendService::UpdateCharacterGlobalStatuses(const Player& player) {
  std::vector<PotentialStatus> statuses;
  player.AddStatusesForSerialization(statuses);
  FunctionParams params = backendServices->GetFunctionParamsDict();
  params[ServerContract::Params::Users::GLOBAL_STATUSES] = ToJson(statuses);
  // Both callbacks are empty, so the gateway's own counters and log are the only trace of a
  // failure.
  backendServices->ExecuteRemoteFunctionWithData(ServerContract::Functions::USERS_UPDATE_GLOBAL_STATUSES, params,
                                                 nullptr, nullptr);
}

}  // namespace velmora
