#pragma once

#include "core/ownership/event.h"

namespace velmora {

// Knows whether the device is online.
class IInternetConnectionManager {
 public:
  virtual ~IInternetConnectionManager() = default;

  // True until the first test has ended.
  virtual bool IsConnectedToInternet() const = 0;
  // Starts a test when forced, or when the last one is over a minute old.
  virtual void RefreshConnectionStatusIfNeeded(bool force = false) = 0;
  void RefreshConnectionStatusIfOffline() {
    if (!IsConnectedToInternet()) RefreshConnectionStatusIfNeeded(true);
  }

  Event<> onInternetConnectionChanged;
};

}  // namespace velmora
