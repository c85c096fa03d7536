/*
 * Keeps one league object per arena type in a cache over the player's saved memberships, and
 * carries a join from the server call to the restart of the player's progress on that arena's
 * maps. GetLeague fills the cache on demand, LoadLocalLeagues fits it to the local player, and
 * DropLeagues empties it. A join runs from JoinLeague through AfterJoining to CompleteJoin, which
 * replaces the saved membership before it updates the league, gives up the maps and tidies the
 * history and the counters.
 */
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/text/string_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_arena_screens.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/save/player_data.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {
namespace {

constexpr TimeSpan HISTORY_LENGTH = TimeSpan::FromDays(7);

// Null when there is no player or no membership of this type; GetLeague then makes a blank
// membership, which it does not add to the save.
Ref<ArenaLeagueData> SavedMembership(const Ref<Player>& player, ArenaTypes arenaType) {
  if (!player) return nullptr;
  return Find(player->Data().currLeagues, [&](const auto& membership) { return membership->arenaType == arenaType; });
}

void GiveUpMap(Player& player, int32_t mapId) {
  for (const Ref<Character>& hero : player.GetAllCharactersInMap(mapId)) {
    if (hero->Status() == CharacterWorldStatus::Mining) player.AddCharacterToReserves(hero);
  }
  for (const Ref<Mine>& mine :
       Where(player.Mines(), [&](const auto& mine) { return mine->Location().mapID == mapId; })) {
    mine->SetStatus(MineStatus::Locked);
    mine->SetDefenders({});
    // The owner goes last, with a notification, so that whoever hears of it finds the mine already
    // locked and without defenders.
    mine->SetOwner(ArenaPlayer::NO_USER_ID, /*sendNotification=*/true);
  }
}

}  // namespace

Ref<ArenaLeague> ArenaManager::GetLeague(ArenaTypes arenaType) {
  if (const auto cached = arenaLeaguesCache.find(arenaType); cached != arenaLeaguesCache.end()) return cached->second;
  const Ref<Player> player = LocalPlayer();
  const Ref<ArenaLeagueData> saved = SavedMembership(player, arenaType);
  const auto league = MakeRef<ArenaLeague>(saved ? saved : MakeRef<ArenaLeagueData>(arenaType), player);
  // Cached before the refresh, so that a lookup made during it finds this league instead of making
  // a second.
  arenaLeaguesCache[arenaType] = league;
  league->RefreshLeagueStatus();
  return league;
}

Ref<ArenaLeague> ArenaManager::GetLeague(int32_t mapId) { return GetLeague(ArenaLeague::ArenaTypeForMapID(mapId)); }

void ArenaManager::LoadLocalLeagues() {
  const Ref<Player> player = LocalPlayer();
  // A league that was asked for while the game was still loading belongs to nobody.
  std::erase_if(arenaLeaguesCache, [&](const auto& entry) { return entry.second->localPlayer != player; });
  for (const Ref<ArenaLeagueData>& membership : player->Data().currLeagues) {
    Ref<ArenaLeague>& league = arenaLeaguesCache[membership->arenaType];
    // A league that already wraps this membership is kept, so those who hold it stay in step with
    // the cache.
    if (!league || league->data != membership) league = MakeRef<ArenaLeague>(membership, player);
  }
  RefreshAllLoadedLeagues();
}

void ArenaManager::DropLeagues() {
  // The cache is emptied first, so nothing that a disposal sets off can find a league that is
  // being disposed of.
  for (const auto& [type, league] : std::exchange(arenaLeaguesCache, {})) league->Dispose();
}

void ArenaManager::RefreshAllLoadedLeagues() {
  // Runs over a copy, since a refresh that adds or drops a cached league would otherwise disturb
  // the loop.
  for (const auto& [type, league] : std::map(arenaLeaguesCache)) league->RefreshLeagueStatus();
}

std::vector<BattleRule> ArenaManager::GetLeagueRules(int32_t mapId) {
  auto* players = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  const Ref<Player> player = players ? players->LocalPlayer() : nullptr;
  if (!player) return {};
  const ArenaTypes arenaType = ArenaLeague::ArenaTypeForMapID(mapId);
  for (const Ref<ArenaLeagueData>& membership : player->Data().currLeagues) {
    if (membership->arenaType == arenaType && membership->cycle) return membership->cycle->leagueRules;
  }
  return {};
}

std::vector<BattleRule> ArenaManager::GetRulesForLocation(const OverworldLocation& location) {
  const Ref<ArenaLeague> league = GetLeague(location.mapID);
  return league->IsDataValid() ? league->ActiveRules() : std::vector<BattleRule>();
}

void ArenaManager::JoinLeague(ArenaTypes arenaType, std::function<void()> onLeagueJoined,
                              std::function<void(const std::string&)> onError) {
  const Ref<ArenaLeague> league = GetLeague(arenaType);
  league->SetStatus(ArenaLeagueStatus::Refreshing);
  AfterJoining(backend->JoinLeague(arenaType), this, league, std::move(onLeagueJoined), std::move(onError));
}

// The manager and the league may be gone by the time the server answers, hence the weak
// references. If the manager is gone, a success calls nobody, while an error still reaches
// onError.
Task<> ArenaManager::AfterJoining(Task<BackendResult<Ref<ArenaLeagueData>>> joining, Weak<ArenaManager> self,
                                  Weak<ArenaLeague> league, std::function<void()> onLeagueJoined,
                                  std::function<void(const std::string&)> onError) {
  const BackendResult<Ref<ArenaLeagueData>> joined = co_await joining;
  if (joined.IsOk()) {
    if (self) self->CompleteJoin(joined.Value(), onLeagueJoined);
    co_return;
  }
  if (league) league->SetStatus(ArenaLeagueStatus::JoinNeeded);
  if (onError) onError(joined.Error().message);
}

Task<> ArenaManager::CompleteJoin(Ref<ArenaLeagueData> joined, std::function<void()> onLeagueJoined) {
  const ArenaTypes arenaType = joined->arenaType;
  if (!LocalPlayer()->HasVisitedArena(arenaType)) co_await screens->PlayCutscene(GetCutsceneToLoad(arenaType));

  // Looked up only now, because the cache may have changed while the cutscene played.
  const Ref<ArenaLeague> league = GetLeague(arenaType);
  auto& memberships = LocalPlayer()->Data().currLeagues;
  // Leaves one membership per type, which matters because lookups stop at the first match.
  std::erase_if(memberships, [&](const auto& membership) { return membership->arenaType == arenaType; });
  memberships.push_back(joined);
  league->UpdateLeagueData(joined);
  RestartLocalPlayerDataForLeague(*league);
  SaveLeagueEndedToPlayerIfNeeded(joined->Copy());
  ResetEndedCyclesActionCounters();
  if (onLeagueJoined) onLeagueJoined();
}

std::string ArenaManager::GetCutsceneToLoad(ArenaTypes arenaType) {
  return GetArenaDefinition(arenaType).arrivalCutscene;
}

// A league enters the history when it is joined, not when it ends;
// HistoricCompetitions::FinishedLeagues shows it once its end has passed. The group tells whether
// it is already there.
void ArenaManager::SaveLeagueEndedToPlayerIfNeeded(const Ref<ArenaLeagueData>& data) {
  auto& history = LocalPlayer()->Data().historicLeagues;
  const bool isKnown = Exists(history, [&](const auto& past) { return past->group == data->group; });
  if (!isKnown && ArenaHistoricLeague(data).IsDataValid()) history.push_back(data);
  // A cycle that ended 6 days ago stays and one that ended 8 days ago goes; a running one gives a
  // negative span and stays.
  std::erase_if(history, [&](const auto& past) {
    return time->Now() - ArenaHistoricLeague(past).CycleEndLocalTime() > HISTORY_LENGTH;
  });
}

void ArenaManager::ResetEndedCyclesActionCounters() {
  // A league's counters go by its cycle's id and end time, joined by a dot.
  actionCounters->ResetCountersWithPredicate(SideQuestType::PvPArea, [&](int32_t, const std::string& key) {
    // "12.1700000000" yields the end time 1700000000. A key without a dot, or whose last piece is
    // no number, keeps its counters.
    const std::vector<std::string> pieces = Split(key, '.');
    const std::optional<int64_t> endTime = pieces.size() >= 2 ? ParseLong(pieces.back()) : std::nullopt;
    return endTime && IsInPast(*endTime, *time);
  });
}

void ArenaManager::RestartLocalPlayerDataForLeague(const ArenaLeague& league) {
  const Ref<Player> player = LocalPlayer();
  if (!player || gameFlow->IsQuitting()) return;
  const ScopedViewingContext context(PlayerViewingContextSource::ArenaManagerRestartLocalPlayerDataForLeague,
                                     PushMode::PushIgnoringLock);
  for (const int32_t mapId : ArenaLeague::MapIdsForArenaType(league.GetArenaType())) GiveUpMap(*player, mapId);
  screens->GoHomeIfSceneLoaded("ArenaScene");
}

// An arena appears once for each of its unlocked online mines, so the list can hold repeats.
std::vector<ArenaTypes> ArenaManager::GetUnlockedArenaType() const {
  std::vector<ArenaTypes> unlocked;
  for (const Ref<Mine>& mine : LocalPlayer()->Mines()) {
    if (!mine->IsOnlineMine() || IsContainedIn(mine->Status(), MineStatus::Locked, MineStatus::Init)) continue;
    unlocked.push_back(ArenaLeague::ArenaTypeForMapID(mine->Location().mapID));
  }
  return unlocked;
}

}  // namespace velmora
