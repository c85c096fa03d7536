#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/results/result.h"

namespace velmora {

class Archive;

// Why a remote call failed.
struct ErrorData {
  std::string message;
  // One of `ErrorCodes`, or 0.
  int32_t code = 0;
  // A further code that some functions give.
  int32_t funcResult = 0;
  // The call did not reach the server, or its answer did not come back, as happens offline: no fault of the game's
  // or of the server's. Not part of what the server sends.
  bool isLostConnection = false;

  std::string ToString() const;
  void Fields(Archive& a);
};

template <class TValue>
using BackendResult = Result<TValue, ErrorData>;

using ErrorDataCallback = std::function<void(const ErrorData&)>;

}  // namespace velmora
