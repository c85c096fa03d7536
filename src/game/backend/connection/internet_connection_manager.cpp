#include "game/backend/connection/internet_connection_manager.h"

#include "game/data/consts/system_consts.h"
#include "platform/cloud/cloud_web.h"

namespace velmora {

void InternetConnectionManager::RefreshConnectionStatusIfNeeded(bool force) {
  const auto interval = TimeSpan::FromSeconds(GameConsts::System::SYSTEM_INTERNET_TEST_TIME);
  if (!force && time->Now() - lastConectionStatusRefresh <= interval) return;
  runningTest.Stop();
  runningTest = Test();
}

Task<> InternetConnectionManager::Test() {
  lastConectionStatusRefresh = time->Now();
  const std::vector<std::string> addresses = GameConsts::System::SYSTEM_INTERNET_TEST();
  const bool reached = co_await web->CanReach(addresses.empty() ? "" : addresses[attemptNo % addresses.size()]);
  if (!reached) ++attemptNo;
  if (std::exchange(isConnectedToInternet, reached) != reached) onInternetConnectionChanged();
}

}  // namespace velmora
