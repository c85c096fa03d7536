#pragma once

#include <functional>

#include "core/async/task.h"

namespace velmora {

inline constexpr char CONNECTION_ISSUE_MESSAGE[] = "Connection issue, please try again later";

// Waits for a state of the backend client, such as the login, which a device that is offline never reaches. False
// when it has not come within the cloud's time-out.
Task<bool> WaitForBackend(std::function<bool()> isReady);

}  // namespace velmora
