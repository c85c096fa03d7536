/*
 * Carries the client's calls to the gateway and prepares their parameters. The callback form of
 * CallGateway adds the common parameters and sends the call; the task form and
 * ExecuteRemoteFunction are built on it. Succeeds and Done narrow a task's answer to its success,
 * while the parameter builders describe a league, or a tile in it, under the contract's keys.
 */
#include <nlohmann/json.hpp>

#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/callbacks.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/events/live_events_score_utils.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {
namespace {

namespace LeagueParam = ServerContract::Params::Leagues;

}  // namespace

void FirebaseManager::CallGateway(const std::string& funcName, FunctionParams params, ReplyCallback onSuccess,
                                  ErrorDataCallback onFailure, bool loginRequired) {
  FunctionParams allParams = backendServices->GetFunctionParamsDict();
  // A map's merge keeps the entries already there, so a common parameter wins over a caller's
  // parameter with the same key.
  allParams.merge(params);
  // The reply is wrapped in a snapshot with a default query, so callers read replies the way they
  // read database records.
  backendServices->ExecuteRemoteFunctionWithData(
      funcName, std::move(allParams),
      [onSuccess](const Json& reply) { CallIfSet(onSuccess, DataSnapshot(DatabaseQuery(), reply)); },
      std::move(onFailure), /*isAdminFunction=*/false, loginRequired);
}

Task<BackendResult<Json>> FirebaseManager::CallGateway(const std::string& funcName, FunctionParams params) {
  const TaskCompletionSource<BackendResult<Json>> outcome;
  // Both lambdas hold a copy of the completion source, so the task is settled by whichever the
  // gateway calls.
  CallGateway(
      funcName, std::move(params), [outcome](const DataSnapshot& reply) { outcome.SetResult(reply.Value()); },
      [outcome](const ErrorData& error) { outcome.SetResult({error, ResultErrorReportMode::None}); });
  return outcome.GetTask();
}

void FirebaseManager::ExecuteRemoteFunction(const std::string& funcName, FunctionParams params, ReplyCallback onSuccess,
                                            TextCallback onFailure, bool loginRequired) {
  // Callers of this form receive just the message; the rest of the error data is dropped.
  const auto passMessage = [onFailure](const ErrorData& error) { CallIfSet(onFailure, error.message); };
  CallGateway(funcName, std::move(params), std::move(onSuccess), passMessage, loginRequired);
}

Task<bool> FirebaseManager::Succeeds(Task<BackendResult<Json>> call) { co_return (co_await call).IsOk(); }

// The value is true whenever there is one: a failed call comes back as an error and not as false.
// The call is taken by value, so that the coroutine owns it while it waits.
Task<BackendResult<bool>> FirebaseManager::Done(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return BackendResult<bool>(answer.Error(), ResultErrorReportMode::None);
  co_return true;
}

FirebaseManager::ReplyCallback FirebaseManager::IgnoringReply(Callback callback) {
  return [callback](const DataSnapshot&) { CallIfSet(callback); };
}

// An event is addressed like an arena league: its id takes the place of the cycle, and events
// share one league name.
FunctionParams FirebaseManager::LeagueParams(const LiveEvent& liveEvent) {
  return {{LeagueParam::GROUP, liveEvent.data->groupId},
          {LeagueParam::CYCLE, liveEvent.data->id},
          {LeagueParam::LEAGUE, LiveEventsScoreUtils::EVENT_LEAGUES_NAME}};
}

FunctionParams FirebaseManager::LeagueParams(const ArenaLeague& league) {
  return {{LeagueParam::GROUP, league.data->group},
          {LeagueParam::CYCLE, league.data->cycle->id},
          {LeagueParam::LEAGUE, league.LeagueName()}};
}

FunctionParams FirebaseManager::TileParams(const ArenaLeague& league, const OverworldLocation& location,
                                           const std::optional<EnergyUsageLog>& energy) {
  FunctionParams params = LeagueParams(league);
  params[LeagueParam::LOCATION] = location.ToString();
  // Without energy data the four keys are left out and not sent as zeros.
  if (energy) {
    params[LeagueParam::ENERGY_TYPE] = static_cast<int32_t>(energy->energyType);
    params[LeagueParam::PREV_ENERGY] = energy->prevEnergy;
    params[LeagueParam::CURR_ENERGY] = energy->currEnergy;
    params[LeagueParam::ENERGY_DESCRIPTION] = energy->desc;
  }
  return params;
}

}  // namespace velmora
