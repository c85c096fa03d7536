#include "game/session/saving/unsaved_progress_watch.h"

#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/session/i_save_game_service.h"
#include "game/session/i_session_screens.h"
#include "game/session/saving/save_on_quit.h"

namespace velmora {

bool UnsavedProgressWatch::IsProgressUnsaved() const { return Unsaved() != Files::WriteFailure::None; }

Files::WriteFailure UnsavedProgressWatch::Unsaved() const {
  return dataSaver->EnabledSaving() ? dataSaver->SaveFailure() : Files::WriteFailure::None;
}

bool UnsavedProgressWatch::SaveBeforeQuitting() {
  // A start-up that refused to go on keeps the save as it found it, and the quit writes nothing either.
  if (!saveOnQuit->allowSaveOnQuit) return true;
  saves->SaveOnCurrentThreadNow();
  const Files::WriteFailure failure = Unsaved();
  if (failure == Files::WriteFailure::None) return true;
  told = failure;
  return false;
}

void UnsavedProgressWatch::Tick() {
  const Files::WriteFailure failure = Unsaved();
  if (failure == Files::WriteFailure::None) {
    if (std::exchange(told, Files::WriteFailure::None) != Files::WriteFailure::None) screens->Tell(SAVED_AGAIN);
    return;
  }
  // Once for each kind of trouble, not once for each refused save.
  if (std::exchange(told, failure) != failure) {
    screens->Tell(failure == Files::WriteFailure::DiskFull ? std::string(DISK_FULL)
                                                           : Format(NOT_WRITABLE, DataLoader::DataPath().string()));
  }
  const DateTime now = time->Now();
  if (now < nextTry) return;
  nextTry = now.AddSeconds(RETRY_SECONDS);
  saves->RequestSaveGame(true);
}

}  // namespace velmora
