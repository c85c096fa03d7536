/*
 * Reads and writes the smaller progress records: completed tutorials, unlocked items, trial
 * levels, daily calendars and markers. Trial progress hangs on the local player's own data, while
 * the rest comes from records that sagaProgressManager selects. Markers work as a pair:
 * LoadMarkers copies the record of the current difficulty into markerService, and SaveMarkers
 * copies the service's table back.
 */
#include "game/progress/saga/game_progress_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/events/trials/ravezezo_progress_data.h"
#include "game/player/player.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

void GameProgressManager::SaveTutorialCompleted(TutorialType type) {
  const Ref<SagaProgressData> record = sagaProgressManager->TutorialSagaProgressData();
  // A repeated completion ends here, so the list holds a type once and no needless save is
  // requested.
  if (!record || DidCompleteTutorial(type)) return;
  record->completedTutorialsId.push_back(type);
  saveGameService->RequestSaveGame();
}

bool GameProgressManager::DidCompleteTutorial(TutorialType type) {
  const Ref<SagaProgressData> record = sagaProgressManager->TutorialSagaProgressData();
  return record && std::ranges::count(record->completedTutorialsId, type) > 0;
}

std::vector<UnlockableProgressData> GameProgressManager::UnlockablesProgressData() {
  const Ref<SagaProgressData> record = sagaProgressManager->UnlockablesSagaProgressData();
  return record ? record->unlockedIDs : std::vector<UnlockableProgressData>();
}

void GameProgressManager::SaveUnlockablesProgress(UnlockableType unlockableType, const std::string& unlockableId) {
  sagaProgressManager->UnlockablesSagaProgressData()->unlockedIDs.push_back({unlockableType, unlockableId});
  saveGameService->RequestSaveGame();
}

Ref<SingleRavezezoProgressData> GameProgressManager::GetOrCreateRavezezoProgresses(const std::string& ravezezoId) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !player->Data().ravezezoProgressData) {
    VortisanLogger::LogError("Could not get ravezezo progress for " + ravezezoId);
    return nullptr;
  }
  // Must be a reference, since a new entry has to land in the player's data and not in a copy.
  auto& trials = player->Data().ravezezoProgressData->progressData;
  const auto found = std::ranges::find(trials, ravezezoId, &SingleRavezezoProgressData::RavezezoId);
  // An unknown id gets a fresh entry appended to the list, and later calls with that id find the
  // same object.
  return found != trials.end() ? *found : trials.emplace_back(MakeRef<SingleRavezezoProgressData>(ravezezoId));
}

void GameProgressManager::CompleteRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) {
  const Ref<SingleRavezezoProgressData> trial = GetOrCreateRavezezoProgresses(ravezezoId);
  if (!trial) return;
  // Only finishing the highest unlocked level opens the next. With a maximum of 3, completing 3
  // unlocks another, while replaying 2 leaves the maximum alone. The comparison has to come before
  // anything that could move the maximum.
  if (ravezezoLevel == trial->MaxUnlockedLevel()) trial->UnlockNextLevel();
  trial->CompletedLevel(ravezezoLevel);
  saveGameService->RequestSaveGame(/*saveInNextUpdate=*/true);
}

bool GameProgressManager::DidUnlockRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) {
  return ravezezoLevel < GetRavezezoLevel(ravezezoId);
}

int32_t GameProgressManager::GetRavezezoLevel(const std::string& ravezezoId) {
  const Ref<SingleRavezezoProgressData> trial = GetOrCreateRavezezoProgresses(ravezezoId);
  // Asking for the level of an unknown trial creates its entry; 0 is returned only when no entry
  // can be had.
  return trial ? trial->MaxUnlockedLevel() : 0;
}

Ref<const DailyCalendarState> GameProgressManager::GetOrCreateDailyCalendarState(const std::string& calendarID) {
  return sagaProgressManager->CalendarSagaProgressData()->GetOrCreateDailyCalendarState(calendarID);
}

DateTime GameProgressManager::GetNextDailyCalendarUnlockTime() {
  const Ref<SagaProgressData> record = sagaProgressManager->CalendarSagaProgressData();
  // With no record the answer is the present moment, so a caller comparing it with the clock sees
  // no wait.
  return record ? LocalTimeFromTimestamp(record->dailyCalendarNextUnlockTimestamp) : timeProvider->Now();
}

void GameProgressManager::CollectDailyCalendarTile(const std::string& calendarID, int32_t index,
                                                   int64_t nextUnlockTimestamp) {
  const Ref<SagaProgressData> record = sagaProgressManager->CalendarSagaProgressData();
  // The record has one unlock time for its calendars together, while the last collected index is
  // kept per calendar id. Collecting in one calendar thus moves the time that
  // GetNextDailyCalendarUnlockTime reports for them all.
  record->dailyCalendarNextUnlockTimestamp = nextUnlockTimestamp;
  record->GetOrCreateDailyCalendarState(calendarID)->lastCollectedIndex = index;
}

void GameProgressManager::LoadMarkers() {
  MarkerService::Table marks;
  for (const MarkersData& saved : sagaProgressManager->GetSagaProgressData(OrCurrent())->markersData) {
    // If an id occurs twice in the saved list, the later entry wins.
    marks[saved.markedObjectId] = saved.markers;
  }
  // Hands over a complete table, built from nothing but the record of the current difficulty. This
  // also runs after a change of difficulty or player.
  markerService->Init(std::move(marks));
}

void GameProgressManager::SaveMarkers() {
  std::vector<MarkersData>& saved = sagaProgressManager->GetSagaProgressData(OrCurrent())->markersData;
  // The list is rebuilt from scratch, so an object that no longer appears in the service's table
  // also disappears from the record.
  saved.clear();
  for (const auto& [markedId, marks] : markerService->IdToMarkers()) saved.emplace_back(markedId, marks);
}

}  // namespace velmora
