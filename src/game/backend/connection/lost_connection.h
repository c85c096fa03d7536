#pragma once

#include <exception>
#include <string_view>

#include "core/log/vortisan_logger.h"

namespace velmora {

// Whether a request failed for want of a connection, as every request does offline or while the server is away,
// rather than for a fault of the game's or of the server's.
bool IsLostConnection(const std::exception& failure);

// Logs why a request failed: a lost connection as a warning, which the game meets in play and comes back from, and
// anything else as an error.
void LogRequestFailure(std::string_view message, const std::exception& failure,
                       VortisanLogger::Caller caller = VortisanLogger::Caller::current());

}  // namespace velmora
