#include "server/install_server.h"

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "platform/cloud/install_cloud.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "server/game_server.h"

namespace velmora {

void InstallServer(Container& container) {
  // The game plays on a server elsewhere.
  if (!Settings::GetString(SERVER_SETTING).empty()) return;
  try {
    auto content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");
    container.BindInstance(MakeRef<server::GameServer>(Folders::Data() / "server.db", std::move(content)))
        .As<ICloudEndpoint>();
  } catch (const std::exception& error) {
    VortisanLogger::LogError(std::string("The server could not start: ") + error.what());
  }
}

}  // namespace velmora
