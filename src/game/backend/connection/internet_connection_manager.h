#pragma once

#include <cstddef>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/time/time_provider.h"
#include "game/backend/connection/i_internet_connection_manager.h"

namespace velmora {

class CloudChannel;
class CloudWeb;

// Tests the connection with one of a few addresses, moving on to the next after each failure, and again whenever the
// connection to the server is made anew or lost.
class InternetConnectionManager final : public IInternetConnectionManager, public IInitializable, public Tracked {
 public:
  void Initialize() override;

  bool IsConnectedToInternet() const override { return isConnectedToInternet; }
  void RefreshConnectionStatusIfNeeded(bool force = false) override;

 private:
  Task<> Test();

  Inject<CloudWeb> web;
  Inject<CloudChannel> channel;
  Inject<ITimeProvider> time;
  Task<> runningTest;
  DateTime lastConectionStatusRefresh;
  size_t attemptNo = 0;
  bool isConnectedToInternet = true;
};

}  // namespace velmora
