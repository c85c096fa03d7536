#include "game/backend/connection/internet_connection_manager.h"

#include "game/data/consts/system_consts.h"
#include "platform/cloud/cloud_web.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {

void InternetConnectionManager::Initialize() {
  // A server over the network is reached only a moment after the start, and again after each loss; and once it is
  // lost, what would go online waits until it is back rather than failing on the way.
  channel->onSessionChanged.Add(this, [this] { RefreshConnectionStatusIfNeeded(true); });
  channel->onConnectionLost.Add(this, [this] { RefreshConnectionStatusIfNeeded(true); });
  RefreshConnectionStatusIfNeeded(true);
}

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
