/*
 * Carries one arena membership from looking for a cycle, through joining, to confirmation by the
 * server. RefreshLeagueStatus is the hub: offline it waits, with a valid record it has the server
 * confirm the membership, and otherwise it looks for a cycle to join. The server's answers arrive
 * in coroutines, which drop them if the record or its group has changed meanwhile. SetStatus tells
 * listeners of a change, and ClearData empties the record so that the hub can start over.
 */
#include "game/arena/arena_league.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/player/player.h"
#include "game/session/i_game_flow.h"
#include "game/social/chat/chat_channel.h"

namespace velmora {
namespace {

constexpr TimeSpan CYCLE_REFRESH_INTERVAL = TimeSpan::FromMinutes(15);
// What the backend's refusal says when a membership is void, as opposed to when it could not be checked.
constexpr std::array VOID_MEMBERSHIP_REASONS = {"invalid", "has changed", "isn't part of the group"};

bool HasGroupInCycle(const ArenaLeagueData& data) {
  return data.cycle && !data.cycle->id.empty() && !data.group.empty();
}

// Part seconds are cut off and past times give 0: 1.9 seconds left is 1, 0.9 is 0, as is -5.
int64_t WholeSecondsLeft(TimeSpan left) { return std::max<int64_t>(0, left.Ticks() / TimeSpan::TICKS_PER_SECOND); }

}  // namespace

ArenaLeague::ArenaLeague(ArenaTypes arenaType, const Ref<Player>& localPlayer)
    : ArenaLeague(MakeRef<ArenaLeagueData>(arenaType), localPlayer) {}

ArenaLeague::ArenaLeague(Ref<ArenaLeagueData> membership, const Ref<Player>& localPlayer)
    : data(std::move(membership)), localPlayer(localPlayer) {}

bool ArenaLeague::IsDataValid() const { return HasGroupInCycle(*data) && IsInFuture(data->cycle->endTime, *time); }

void ArenaLeague::SetStatus(ArenaLeagueStatus newStatus) {
  // Setting the same status again does nothing. On a real change the mines go before the event, so
  // listeners see them already given up.
  if (std::exchange(status, newStatus) == newStatus) return;
  if (status == ArenaLeagueStatus::JoinNeeded) WipeLocalState();
  onStatusUpdated(*this);
}

void ArenaLeague::RefreshLeagueStatus() {
  if (!gameFlow->AllowOnlineInteractions()) {
    SetStatus(ArenaLeagueStatus::Loading);
  } else if (IsDataValid()) {
    ValidateMembership();
  } else {
    LookForCycleToJoin();
  }
}

void ArenaLeague::UpdateLeagueData(Ref<ArenaLeagueData> newData) {
  data = std::move(newData);
  // A read still under way for a replaced record will be dropped before OnCycleRead can lower this
  // flag, so it is lowered here; left up, it would block LookForCycleToJoin.
  isFetchingCycle = false;
  rewardTiers.clear();
  RefreshLeagueStatus();
}

void ArenaLeague::ValidateMembership() {
  SetStatus(ArenaLeagueStatus::Refreshing);
  // A record of another account is void without asking the server.
  if (data->user != backend->UserId()) {
    ClearData(/*shouldRefresh=*/true);
    return;
  }
  AfterValidation(backend->ValidateLeague(*this), data, GroupId());
}

// The pointer catches a record that was replaced, the group one that ClearData emptied in place:
// asked for "g7" and cleared since, "" no longer matches.
bool ArenaLeague::IsStill(const Ref<ArenaLeagueData>& asked, const std::string& group) const {
  return data == asked && asked->group == group;
}

Task<> ArenaLeague::AfterValidation(Task<BackendResult<bool>> validating, Ref<ArenaLeagueData> asked,
                                    std::string group) {
  const BackendResult<bool> valid = co_await validating;
  if (!IsStill(asked, group)) co_return;
  const std::string& reason = valid.Error().message;
  if (valid.IsOk()) {
    OnMembershipConfirmed();
  } else if (Exists(VOID_MEMBERSHIP_REASONS, [&](const char* phrase) { return reason.find(phrase) != reason.npos; })) {
    ClearData(/*shouldRefresh=*/true);
  } else {
    // Any other failure, such as a lost connection, proves nothing against the membership, so
    // group and cycle are kept for a later refresh.
    SetStatus(ArenaLeagueStatus::Unknown);
  }
}

void ArenaLeague::OnMembershipConfirmed() {
  SetStatus(ArenaLeagueStatus::InProgress);
  // Each refresh of a valid membership can end here, so the flag keeps the handlers from being
  // added twice; ClearData removes them and lowers it.
  if (!didStartListen) {
    ListenToScores();
    backend->OnPlayerNextAttackUpdated.Add(this, &ArenaLeague::AttackTimeUpdated);
    backend->ListenToLeagueOwnerTiles(RefTo(this));
  }
  if (time->Now() - lastDataRefreshTime > CYCLE_REFRESH_INTERVAL) GetCycleData(/*isCurr=*/true);
  RefreshPersonalQuests();
}

void ArenaLeague::ListenToScores() {
  didStartListen = true;
  backend->OnPlayerScoreUpdated.Add(this, &ArenaLeague::LeaderboardUpdated);
  backend->LoadLeagueLeaderboard(*this).StopWith(*this);
}

void ArenaLeague::LookForCycleToJoin() {
  if (isFetchingCycle) return;
  if (!data->cycle || data->cycle->id.empty()) {
    GetCycleData(/*isCurr=*/false);
    return;
  }
  // A cycle is known, but it has ended or the player has no group in it; the server says whether
  // it can still be offered.
  AfterCycleCheck(backend->IsCurrCycle(RefTo(this)), data, GroupId());
}

Task<> ArenaLeague::AfterCycleCheck(Task<bool> checking, Ref<ArenaLeagueData> asked, std::string group) {
  const bool isCurrent = co_await checking;
  if (!IsStill(asked, group)) co_return;
  isCurrent ? OfferCycle() : GetCycleData(/*isCurr=*/false);
}

void ArenaLeague::GetCycleData(bool isCurr) {
  if (!isCurr) {
    // Raised before ClearData, whose status event may lead a listener to refresh again; that
    // refresh must not start a second read.
    isFetchingCycle = true;
    ClearData(/*shouldRefresh=*/false);
  }
  AfterCycleRead(backend->GetLeagueCurrCycle(GetArenaType()), isCurr, data, GroupId());
}

Task<> ArenaLeague::AfterCycleRead(Task<Ref<ArenaCycle>> reading, bool isCurr, Ref<ArenaLeagueData> asked,
                                   std::string group) {
  const Ref<ArenaCycle> cycle = co_await reading;
  if (IsStill(asked, group)) OnCycleRead(cycle, isCurr);
}

void ArenaLeague::OnCycleRead(const Ref<ArenaCycle>& cycle, bool isCurr) {
  isFetchingCycle = false;
  // A failed read says nothing about a membership that the backend has just confirmed.
  if (isCurr && !cycle) return;
  // A failed read in search of a new cycle gets this far too: it stores null and leaves the status
  // at Loading, and the next refresh reads again.
  lastDataRefreshTime = time->Now();
  data->cycle = cycle;
  if (cycle && !isCurr) OfferCycle();
}

void ArenaLeague::OfferCycle() {
  // A start 30 seconds away is StartsSoon; one that has passed, or is less than a second away, is
  // JoinNeeded.
  SetStatus(SecondsToStartOfCycle() < 1 ? ArenaLeagueStatus::JoinNeeded : ArenaLeagueStatus::StartsSoon);
}

void ArenaLeague::ClearData(bool shouldRefresh) {
  // Listeners are told while the old group and scores are still in place; the refresh comes last,
  // as it must find the membership empty.
  SetStatus(ArenaLeagueStatus::Loading);
  personalQuests.clear();
  currentScores.clear();
  chatChannel.Reset();
  rewardTiers.clear();
  data->group.clear();
  data->cycle.Reset();
  data->groupInfo = {};
  nextAttackTime = 0;
  didStartListen = false;
  backend->OnPlayerScoreUpdated.RemoveAll(this);
  backend->OnPlayerNextAttackUpdated.RemoveAll(this);
  WipeLocalState();
  if (shouldRefresh) RefreshLeagueStatus();
}

void ArenaLeague::WipeLocalState() {
  // The league of a player who has been replaced must leave the new one's mines alone.
  if (arena && localPlayer == arena->LocalPlayer()) arena->RestartLocalPlayerDataForLeague(*this);
}

void ArenaLeague::AttackTimeUpdated(const std::string& leagueName, int64_t attackTime) {
  if (leagueName != LeagueName()) return;
  nextAttackTime = attackTime;
  onAttackTimeUpdated();
}

Ref<ChatChannel> ArenaLeague::GetChatChannel() {
  if (!IsDataValid()) return nullptr;
  // The same channel is handed out until the group changes.
  if (!chatChannel || chatChannel->group != data->group) {
    chatChannel = MakeRef<ChatChannel>(ChatChannelType::PvPArea, LeagueName(), data->group, data->cycle->id);
  }
  return chatChannel;
}

DateTime ArenaLeague::CycleStartLocalTime() const {
  return data->cycle ? LocalTimeFromTimestamp(data->cycle->startTime) : GameDate::MinTimestampDate();
}

DateTime ArenaLeague::CycleEndLocalTime() const {
  return data->cycle ? LocalTimeFromTimestamp(data->cycle->endTime) : GameDate::MinTimestampDate();
}

int64_t ArenaLeague::SecondsToStartOfCycle() const { return WholeSecondsLeft(CycleStartLocalTime() - time->Now()); }

int64_t ArenaLeague::SecondsToEndOfCycle() const { return WholeSecondsLeft(CycleEndLocalTime() - time->Now()); }

// The end time is not looked at, since a finished cycle still has its leaderboard.
bool ArenaHistoricLeague::IsDataValid() const { return HasGroupInCycle(*data); }

void ArenaHistoricLeague::RefreshLeagueStatus() {
  if (gameFlow->AllowOnlineInteractions() && IsDataValid() && !didStartListen) ListenToScores();
}

}  // namespace velmora
