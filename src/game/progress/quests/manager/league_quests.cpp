/*
 * Keeps the quests of arena leagues in step with what the player does in them. Leagues are held by
 * cycle id, and their saved progress by arena type. Attacks and score changes end in
 * UpdatePvPQuestProgress, which caps the value, stores it under the league's own subdivision and
 * then checks for completion. Gains may also be passed on to the castle's counters, apart from the
 * league's.
 */
#include "game/progress/quests/player_side_quest_manager.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_league_progress.h"
#include "game/battle/battle_info.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/quests/side_quest.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

// A league keeps its own counts, so what it passes on to the castle must leave them alone.
const std::vector EXCLUDED_COUNTER_TYPES{SideQuestType::PvPArea};

// Returns how many different entries there are afterwards.
int32_t AddUnique(std::vector<std::string>& entries, const std::string& entry) {
  // Adding "b" to {"a", "b"} returns 2 again, while adding "c" returns 3.
  if (std::ranges::count(entries, entry) == 0) entries.push_back(entry);
  return static_cast<int32_t>(entries.size());
}

// Two placeholder texts are turned down along with the empty id; otherwise each would count as one
// more unique enemy.
bool IsRealUser(const std::string& userId) { return !userId.empty() && userId != "no_user_id" && userId != "(null)"; }

}  // namespace

std::string PlayerSideQuestManager::MakeLeagueSubdivisionId(const ArenaLeague& league) {
  // The end time is part of the key, so a cycle id that comes back with another end time starts
  // with fresh counts.
  return Format("{0}.{1}", league.data->cycle->id, league.data->cycle->endTime);
}

void PlayerSideQuestManager::LoadLeaguesProgress() {
  if (!arenaManager) return;
  // The loop runs over a copy, so a change to the saved list during the calls can't upset it.
  // Progress whose league isn't found gets no entry in the map.
  for (const Ref<ArenaLeagueProgress>& progress : std::vector(player->Data().arenaLeagueProgress)) {
    if (const auto league = arenaManager->GetLeague(progress->arenaType)) cycleIdToLeague[progress->cycleId] = league;
  }
}

void PlayerSideQuestManager::SetArenaLeague(Ref<ArenaLeague> league, Ref<ArenaLeagueProgress> progress,
                                            bool shouldRefreshQuests) {
  auto& saved = player->Data().arenaLeagueProgress;
  // The old progress for this arena type goes before the new one is added, which keeps one saved
  // entry per type.
  std::erase_if(saved, [&](const auto& other) { return other->arenaType == league->data->arenaType; });
  saved.push_back(std::move(progress));
  cycleIdToLeague[league->data->cycle->id] = league;
  if (shouldRefreshQuests) RefreshInProgressSideQuests(league->personalQuests);
}

Ref<ArenaLeague> PlayerSideQuestManager::LeagueFromSideQuest(const SideQuest& quest) const {
  for (const auto& [cycleId, league] : cycleIdToLeague) {
    // Compares the quest's address, not its id, because several leagues can hold quests with the
    // same id. A copy of a quest would not be found.
    if (std::ranges::count(league->personalQuests, &quest, &Ref<SideQuest>::Get) > 0) return league;
  }
  VortisanLogger::LogError("Could not find league for side quest");
  return nullptr;
}

void PlayerSideQuestManager::UpdatePvPQuestProgress(Quests counter, ArenaLeague* league, int32_t addToProgress,
                                                    bool isProgressAbsolute, std::optional<int32_t> diffProgress) {
  if (!player) return;
  const int32_t questId = ToQuestId(counter);
  if (!league) {
    return VortisanLogger::LogError(
        Format("Tried to update PvP Quest progress {0} but did not have all the info", questId));
  }
  // Filters a copy, so the league keeps its full list.
  SideQuests quests = league->personalQuests;
  std::erase_if(quests, [&](const auto& quest) { return quest->QuestID() != questId; });
  if (quests.empty()) return;

  const int32_t diff = diffProgress.value_or(0);
  if (diff < 0) {
    ErrorReportWrapper::Breadcrumb(Format("diffProgress={0}", diff));
    VortisanLogger::LogReportedError("Unexpected, diff progress is negative, see breadcrumbs");
  }
  // The castle adds amounts up, so it gets the difference and never the absolute value. Callers
  // that pass no difference leave the castle untouched.
  if (diff != 0 && IsKingdomLevelCounter(questId)) {
    actionCounters->UpdateActionCount(questId, diff, "", EXCLUDED_COUNTER_TYPES);
    kingdomLevelManager->ReportCompletedMissionsCurrentLevel();
  }
  for (const Ref<SideQuest>& quest : quests) {
    // With progress 8 and a target of 10, a relative 5 gives min(13, 10) = 10, while an absolute 5
    // gives 5.
    const int32_t value =
        std::min(addToProgress + (isProgressAbsolute ? 0 : quest->CurrProgress()), quest->TargetValue());
    // Progress and counter are both written before the refresh, which judges the quest by them.
    // The key must match the one that SubdivisionIdFromSideQuest builds, or the evaluation would
    // look at other counts.
    quest->SetCurrProgress(value);
    actionCounters->SetSingleCounterActionCount(questId, SideQuestType::PvPArea, value,
                                                MakeLeagueSubdivisionId(*league));
    RefreshSideQuest(*quest);
  }
}

void PlayerSideQuestManager::RefreshLeagueScore(ArenaLeague& league, int32_t diff) {
  if (!player) return;
  // The quest gets the league's full score, while diff carries only the gain for the castle.
  UpdatePvPQuestProgress(static_cast<Quests>(league.CollectQuestID()), &league,
                         static_cast<int32_t>(league.LocalPlayerScore()), /*isProgressAbsolute=*/true, diff);
}

void PlayerSideQuestManager::PlayerAttackedOnline(ArenaLeague& league, const BattleInfo& battle) {
  if (!player) return;
  const Ref<ArenaLeagueProgress> progress = league.PlayerLeagueProgress();
  if (!progress) return VortisanLogger::LogError("Tried to update a league progress but it was null");

  if (const std::string& enemyId = battle.enemyPlayer->userId; IsRealUser(enemyId)) {
    // The size of the list is already the total, so it is passed as absolute: attacking the same
    // enemy twice changes nothing.
    UpdatePvPQuestProgress(Quests::OnlineUniqueEnemies, &league, AddUnique(progress->attackedIDs, enemyId),
                           /*isProgressAbsolute=*/true);
  }
  if (battle.result == BattleInfoResult::Victory) {
    // Only a victory captures a location, and a location captured before leaves the count as it
    // was.
    const int32_t captured = AddUnique(progress->attackedLocations, battle.EnemyOverworldLocation().ToString());
    UpdatePvPQuestProgress(Quests::OnlineCapture, &league, captured, /*isProgressAbsolute=*/true);
  }
  if (const auto slain = static_cast<int32_t>(battle.enemyPlayerLosses.size()); slain > 0) {
    // Losses have no saved list, so they are added to the progress. The same number is passed as
    // the difference, for the castle.
    UpdatePvPQuestProgress(Quests::OnlineSlayer, &league, slain, /*isProgressAbsolute=*/false, slain);
  }
}

}  // namespace velmora
