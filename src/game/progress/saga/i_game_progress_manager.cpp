#include "game/progress/saga/i_game_progress_manager.h"

#include "core/collections/list_functions.h"

namespace velmora {

namespace {

// A kind past the end of its list of milestones is reported, and has none.
template <class Kind>
std::string StageIdAt(const std::vector<std::string>& stageIds, Kind kind) {
  return TryGetAtIndex(stageIds, static_cast<int64_t>(kind));
}

}  // namespace

std::string IGameProgressManager::StageIdForKingdomMineUnlock(KingdomStructureMineType mineType) const {
  return StageIdAt(GoldMineUnlockStageIds(), mineType);
}

std::string IGameProgressManager::StageIdForKingdomExpeditionUnlock(
    KingdomStructureExpeditionType expeditionType) const {
  return StageIdAt(ExpeditionsUnlockStageIds(), expeditionType);
}

std::string IGameProgressManager::StageIdForTournamentUnlock(ArenaTypes arenaType) const {
  return StageIdAt(TournamentsUnlockStageIds(), arenaType);
}

}  // namespace velmora
