#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

namespace {

template <class Kind>
std::string StageIdAt(const std::vector<std::string>& stageIds, Kind kind) {
  const auto index = static_cast<size_t>(kind);
  return index < stageIds.size() ? stageIds[index] : "";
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
