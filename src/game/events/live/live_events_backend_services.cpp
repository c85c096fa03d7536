/*
 * Talks to the backend on behalf of live events: it fetches the event list, writes the player's
 * activity and reads a rank from the leaderboard. Each call deals with a missing sign-in or path
 * in its own way, by waiting, by returning false or by returning an error.
 */
#include "game/events/live/live_events_backend_services.h"

#include "core/mapping/model_mapper.h"
#include "core/text/format.h"
#include "game/backend/connection/wait_for_backend.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/backend/gateway/i_database_services.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data_dto.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

Task<BackendResult<std::vector<Ref<LiveEventData>>>> LiveEventsBackendServices::GetEventsData() {
  const bool isSignedIn = co_await WaitForBackend([this] { return backend->IsAuthenticated(); });
  // Not being signed in is an expected state, so the error goes to the caller with reporting
  // switched off.
  if (!isSignedIn) co_return {ErrorData{CONNECTION_ISSUE_MESSAGE}, ResultErrorReportMode::None};
  const BackendResult<LiveEventsDto> reply = co_await backend->ExecuteRemoteFunctionWithData<LiveEventsDto>(
      GET_EVENTS_METHOD, backend->GetFunctionParamsDict());
  if (!reply.IsOk()) co_return {reply.Error(), ResultErrorReportMode::None};
  co_return mapper->MapCollection<LiveEventDataDto, Ref<LiveEventData>>(reply.Value().events);
}

Task<BackendResult<bool>> LiveEventsBackendServices::ReportEventActivity(const LiveEventActivityData& activityData) {
  // Unlike the fetch, this does not wait for a sign-in: the activity is not written and the caller
  // gets false at once.
  if (!backend->IsAuthenticated()) return TaskFromResult(BackendResult<bool>(false));
  return database->SetData(
      Format("/{0}/{1}/{2}", ServerContract::Paths::EVENTS_ACTIVITIES, activityData.eventId, backend->UserId()),
      activityData, IDatabaseServices::SetDataMode::ToPathAppendKey);
}

Task<BackendResult<int32_t>> LiveEventsBackendServices::GetPlayerRank(Ref<LiveEventData> liveEventData) {
  // Personal events have no ranking, so asking for one is a caller's mistake and is reported as an
  // error.
  if (!liveEventData->IsRankedEvent()) {
    co_return {ErrorData{Format("Unexpected live event type: {0}", liveEventData->type)}, ResultErrorReportMode::Error};
  }
  const Ref<Player> player = co_await localPlayerProvider->LocalPlayerAsync();
  std::string rankerId = backend->UserId();
  if (liveEventData->type == SideQuestType::GuildLiveEvent) {
    const Ref<GuildItemData>& guild = player->Data().guildItemData;
    // A player without a guild leaves the id empty, which the check below turns into a quiet
    // error.
    rankerId = guild ? guild->guildId : "";
  }
  const std::string board = liveEventData->LeaderboardPath();
  if (board.empty() || rankerId.empty()) {
    co_return {ErrorData{"Path is null or operation canceled"}, ResultErrorReportMode::None};
  }
  // The full path is the board, then the id of the user or guild, then "rank".
  co_return co_await database->GetDataInt(board + "/" + rankerId + "/rank");
}

}  // namespace velmora
