#include "platform/cloud/install_cloud.h"

#include "core/di/container.h"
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

namespace velmora {
namespace {

// Before any service of the game that starts by talking to the server.
constexpr int START_ORDER = -100;

Ref<LocalTransport> MakeTransport(Container& container) {
  if (!container.HasBinding<ICloudEndpoint>()) return MakeRef<LocalTransport>();
  return MakeRef<LocalTransport>(container.ResolveRef<ICloudEndpoint>());
}

}  // namespace

void InstallCloud(Container& container) {
  container.BindMethod<LocalTransport>(&MakeTransport).As<ICloudTransport>();
  container.Bind<CloudChannel>().Order(START_ORDER);
  container.Bind<CloudAuth>().Order(START_ORDER);
  container.Bind<CloudDatabase>().Order(START_ORDER);
  container.Bind<CloudMessaging>().Order(START_ORDER);
  container.Bind<CloudStorage>();
  container.Bind<CloudWeb>();
  container.Bind<CloudFunctions>();
  container.Bind<CloudRemoteConfig>().As<IRemoteConfigService>();
  container.Bind<CloudDependencies>().As<ICloudDependencies>();
  container.Bind<LocalPlatformAccounts>().As<IPlatformAccounts>();
}

}  // namespace velmora
