#pragma once

#include <cstdint>

#include "core/async/task.h"

namespace velmora {

// Whoever changes the player's record asks here for it to be saved.
class ISaveGameService {
 public:
  virtual ~ISaveGameService() = default;

  virtual void ConfigureSaveDelay(int64_t seconds) = 0;
  // Requests are spaced by the save delay, unless the save is wanted on the next frame.
  virtual void RequestSaveGame(bool saveInNextUpdate = false) = 0;
  virtual void SaveNowIfPending() = 0;
  virtual void SaveOnCurrentThreadNow() = 0;
  // Saves now and sends the save to the cloud at once; ends once the cloud has answered. What the server checks
  // against the player's cloud save, as the heroes of an arena attack, waits for it.
  virtual Task<> SaveAndUploadNow() = 0;
};

}  // namespace velmora
