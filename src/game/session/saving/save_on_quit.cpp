/*
 * Turns the application's focus, pause and quit events into saves. Losing focus only saves, while
 * a pause or a quit also writes the scratch file, finalizes the saver's thread and records the
 * session's end.
 */
#include "game/session/saving/save_on_quit.h"

#include "core/log/vortisan_statistics_collector.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/save/file/data_saver.h"
#include "game/services/analytics/mix_panel_scratch_file.h"
#include "game/session/game_flow.h"

namespace velmora {

void SaveOnQuit::OnApplicationFocus(bool focusStatus) {
  if (!focusStatus && allowSaveOnQuit) gameFlow->SaveGameImmediate();
}

void SaveOnQuit::OnApplicationPause(bool pauseStatus) {
  auto& statistics = VortisanStatisticsCollector::Current().background;
  statistics.isInBackground = pauseStatus;
  if (pauseStatus) {
    AppFinishTasks();
    ++statistics.moveToBackgroundCount;
  } else {
    isQuitting = false;
    gameFlow->HandleSessionStart();
    // The connection may have come or gone while the game was out of sight.
    internet->RefreshConnectionStatusIfNeeded();
  }
}

// The battle is ended first, so that the save made afterwards can hold its outcome.
void SaveOnQuit::OnApplicationQuit() {
  battleOrchestrator->ForcePlayerRunIfNeeded();
  AppFinishTasks();
}

void SaveOnQuit::AppFinishTasks() {
  scratchFile->Save();
  isQuitting = true;
  dataSaver->FinalizeSaveThread();
  // The steps above run even when saving is not allowed; the save and the session's end are
  // skipped.
  if (!allowSaveOnQuit) return;
  gameFlow->SaveGameImmediate();
  gameFlow->RecordSessionEnd();
}

}  // namespace velmora
