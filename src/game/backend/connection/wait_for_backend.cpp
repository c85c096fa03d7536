/*
 * Waits on a caller's condition under a time-out.
 */
#include "game/backend/connection/wait_for_backend.h"

#include "core/async/waits.h"
#include "game/data/consts/system_consts.h"

namespace velmora {

Task<bool> WaitForBackend(std::function<bool()> isReady) {
  co_await WaitUntilWithTimeout(isReady, GameConsts::System::SYSTEM_CLOUD_TIMEOUT_SEC);
  // Asked afresh, because the wait also ends when time runs out.
  co_return isReady();
}

}  // namespace velmora
