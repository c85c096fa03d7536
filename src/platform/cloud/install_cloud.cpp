/*
 * Binds the cloud services in the container above a single transport, which the server setting
 * decides. The services reach the server through `CloudChannel`, so the choice of transport stays
 * in one place.
 */
#include "platform/cloud/install_cloud.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/cloud/accounts/platform_accounts.h"
#include "platform/cloud/cloud_dependencies.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_messaging.h"
#include "platform/cloud/cloud_remote_config.h"
#include "platform/cloud/cloud_storage.h"
#include "platform/cloud/cloud_web.h"
#include "platform/cloud/database/cloud_database.h"
#include "platform/cloud/transport/cloud_channel.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/cloud/transport/web_socket_transport.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// Before any service of the game that starts by talking to the server.
constexpr int START_ORDER = -100;

// Runs when the transport is made and not when it is bound, so the endpoint may be bound after
// `InstallCloud`.
Ref<LocalTransport> MakeTransport(Container& container) {
  if (!container.HasBinding<ICloudEndpoint>()) return MakeRef<LocalTransport>();
  return MakeRef<LocalTransport>(container.ResolveRef<ICloudEndpoint>());
}

// A server over the network, when the setting names one; else the one in this process, if any.
void BindTransport(Container& container) {
  // Read once, at installation; a later change of the setting does not move the transport that was
  // bound.
  const std::string server = Settings::GetString(SERVER_SETTING);
  if (server.empty()) {
    container.BindMethod<LocalTransport>(&MakeTransport).As<ICloudTransport>();
  } else if (auto address = ServerAddress::Parse(server)) {
    container
        .BindMethod<WebSocketTransport>(
            [address = *address](Container&) { return MakeRef<WebSocketTransport>(address); })
        .As<ICloudTransport>();
  } else {
    // A setting that cannot be read leaves the game offline. It does not fall back to a server in
    // this process, so the mistake is not hidden by a game that seems to work.
    VortisanLogger::LogError("The setting \"server\" is not an address written ws://HOST:PORT: " + server);
    container.BindInstance(MakeRef<LocalTransport>()).As<ICloudTransport>();
  }
}

}  // namespace

void InstallCloud(Container& container) {
  BindTransport(container);
  container.Bind<CloudChannel>().Order(START_ORDER);
  container.Bind<CloudAuth>().Order(START_ORDER);
  // `CloudDatabase` hooks on to the channel's events in `Initialize`. A session change before that
  // would pass by listeners that wait for a token.
  container.Bind<CloudDatabase>().Order(START_ORDER);
  container.Bind<CloudMessaging>().Order(START_ORDER);
  // Storage and web downloads send only when called and hook on to no events, so they need no
  // place in the start order.
  container.Bind<CloudStorage>();
  container.Bind<CloudWeb>();
  container.Bind<CloudFunctions>();
  container.Bind<CloudRemoteConfig>().As<IRemoteConfigService>();
  container.Bind<CloudDependencies>().As<ICloudDependencies>();
  container.Bind<LocalPlatformAccounts>().As<IPlatformAccounts>();
}

}  // namespace velmora
