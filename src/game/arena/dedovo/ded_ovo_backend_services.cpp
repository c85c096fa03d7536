/*
 * Turns each arena request into a call of a remote function and its reply into a model. The public
 * methods gather the parameters and pick a converter; `Call` adds the common parameters, awaits
 * the backend and runs the converter. A failed request and a reply that no model can be made of
 * both come back as an error result. `StartBattle` and `EndBattle` belong together: the log id and
 * the seed that the first returns are what the second sends back.
 */
#include "game/arena/dedovo/ded_ovo_backend_services.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/records/battle_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/session/i_save_game_service.h"

namespace velmora {
namespace {

namespace Params = ServerContract::Params::Arena;

// Calls a remote function with the common parameters and the given ones, and makes a model of its reply.
template <class Model, class Reply>
Task<BackendResult<Model>> Call(IBackendServices* backend, std::string function, FunctionParams params,
                                Model (*toModel)(const Reply&)) {
  // `merge` adds only the keys that `params` lacks, so a parameter given by the caller wins over a
  // common one of the same name.
  params.merge(backend->GetFunctionParamsDict());
  const BackendResult<Reply> reply =
      co_await backend->ExecuteRemoteFunctionWithData<Reply>(function, std::move(params));
  if (!reply.IsOk()) co_return {reply.Error(), ResultErrorReportMode::None};
  // The reply's fields are first checked as models are made of them, so a converter may throw. The
  // failure becomes an error result that names the remote function, and callers have one kind of
  // failure to handle.
  try {
    co_return toModel(reply.Value());
  } catch (const std::exception& failure) {
    co_return {ErrorData{function + "() - " + failure.what(), ErrorCodes::General::ClientSideError},
               ResultErrorReportMode::UserReportedError};
  }
}

// The range constructor makes a model of each card while `context` is in place, so the context has
// to be declared first. A single card that throws fails the whole list.
std::vector<BattleCardModel> ToCards(const PotentialBattlesDTO& reply) {
  const ScopedViewingContext context(PlayerViewingContextSource::DedOvoBackendServicesRetrievePotentialBattles);
  return std::vector<BattleCardModel>(reply.items.begin(), reply.items.end());
}

std::vector<BattleLogModel> ToLogs(const BattleLogsDTO& reply) {
  const ScopedViewingContext context(PlayerViewingContextSource::DedOvoBackendServicesGetBattleLogs);
  std::vector<BattleLogModel> logs;
  for (const BattleLogDTO& log : reply.items) {
    // A battle without an outcome is skipped before a model is made of it, and the rest of the
    // list survives: three logs with the middle one unresolved give two models, in the same order.
    if (log.result == BattleResult::None) {
      VortisanLogger::LogWarning(Format("Got unresolved battle log (ID: {0})", log.id));
    } else {
      logs.emplace_back(log);
    }
  }
  return logs;
}

IDedOvoBackendServices::StartBattleResult ToStartedBattle(const StartBattleResponseDTO& reply) {
  return {reply.battleLog.id, reply.seed};
}

bool ToSuccess(const EndBattleResponseDTO& reply) { return reply.success; }

int32_t ToScore(const GetPlayerScoreResponseDTO& reply) { return reply.score; }

SessionInitModel ToSession(const InitSessionDto& reply) { return SessionInitModel(reply); }

// Builds the parameters shared by an attack and a defence. The heroes go as a list of JSON texts
// under the `key` that the remote function expects, and the power is worked out from that same
// party.
FunctionParams PartyParams(const std::string& key, const IDedOvoBackendServices::Party& party) {
  return {{Params::POWER, int64_t{AutoBattleSystem::CalcArmyStrength(party)}},
          {key, Select(party, [](const auto& hero) { return ToJson(hero->Data()); })}};
}

}  // namespace

Task<BackendResult<std::vector<BattleCardModel>>> DedOvoBackendServices::GeneratePotentialBattles() {
  // `&*backend` gives the coroutine a plain pointer, so the backend has to stay alive while the
  // request runs; the same holds for the other calls here.
  return Call(&*backend, ServerContract::Functions::ARENA_GENERATE_POTENTIAL, {}, ToCards);
}

Task<BackendResult<std::vector<BattleCardModel>>> DedOvoBackendServices::GetPotentialBattles() {
  return Call(&*backend, ServerContract::Functions::ARENA_GET_POTENTIAL, {}, ToCards);
}

Task<BackendResult<IDedOvoBackendServices::StartBattleResult>> DedOvoBackendServices::StartBattle(
    int64_t potentialBattleId, const Party& attackingParty) {
  FunctionParams params = PartyParams(Params::ATTACKING_PARTY, attackingParty);
  params[Params::POTENTIAL_BATTLE_ID] = potentialBattleId;
  return Call(&*backend, ServerContract::Functions::ARENA_START_BATTLE, std::move(params), ToStartedBattle);
}

Task<BackendResult<bool>> DedOvoBackendServices::EndBattle(int64_t battleLogId, BattleResult battleResult,
                                                           Ref<BattleData> record, int64_t seed) {
  // The result goes as its number: 1 for a win, -1 for a loss.
  FunctionParams params = {{Params::BATTLE_LOG_ID, battleLogId}, {Params::RESULT, static_cast<int64_t>(battleResult)}};
  // The record and its seed go together; without a record the `seed` argument is ignored and
  // neither key is sent.
  if (record) {
    params[ServerContract::Params::Battles::RECORD] = record->LeanText();
    params[ServerContract::Params::Battles::SEED] = seed;
  }
  return Call(&*backend, ServerContract::Functions::ARENA_END_BATTLE, std::move(params), ToSuccess);
}

Task<BackendResult<std::vector<BattleLogModel>>> DedOvoBackendServices::GetBattleLogs() {
  return Call(&*backend, ServerContract::Functions::ARENA_GET_LOGS, {}, ToLogs);
}

Task<BackendResult<int32_t>> DedOvoBackendServices::GetPlayerScore() {
  return Call(&*backend, ServerContract::Functions::ARENA_GET_SCORE, {}, ToScore);
}

Task<BackendResult<SessionInitModel>> DedOvoBackendServices::InitSession() {
  return Call(&*backend, ServerContract::Functions::ARENA_INIT_SESSION, {}, ToSession);
}

Task<BackendResult<bool>> DedOvoBackendServices::SetDefenseParty(const Party& party) {
  // Positions count from 0, so the size itself is already outside: with a size of 4, position 3
  // passes and 4 is refused. One such hero stops the whole party before anything is saved or sent.
  if (const auto misplaced = Find(party, [](const auto& hero) { return hero->Position() >= Player::PARTY_MAX_SIZE; })) {
    VortisanLogger::LogReportedError(Format(
        "Attempted to set defense party character with invalid position (position: {0})", misplaced->Position()));
    // The problem has just been logged with its position, so the caller gets a failure with an
    // empty error and no further report.
    co_return BackendResult<bool>(ErrorData(), ResultErrorReportMode::None);
  }
  // The parameters hold their own texts of the heroes, so the caller's `party` need not outlast
  // the upload below.
  FunctionParams params = PartyParams(Params::CHARACTERS, party);
  // The server takes into a defence only heroes as its copy of the cloud save holds them, which the game sends up now
  // and then: a hero raised a moment ago goes up first. A defence of nobody has no hero to hold.
  if (!party.empty()) co_await saveGameService->SaveAndUploadNow();
  co_return co_await Call(&*backend, ServerContract::Functions::ARENA_SET_DEFENSE_PARTY, std::move(params), ToSuccess);
}

}  // namespace velmora
