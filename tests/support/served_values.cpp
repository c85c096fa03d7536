/*
 * Loads the shipped server content, lays the test's values over its remote config and binds a new
 * game server as the endpoint.
 */
#include "support/served_values.h"

#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "platform/folders.h"
#include "server/game_server.h"

namespace velmora {

void ServeRemoteValues(Container& container, const nlohmann::json& changed) {
  auto content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");
  auto values = nlohmann::json::parse(content.remoteConfig);
  // Merges top-level keys only: a nested object in `changed` replaces the shipped one whole.
  values.update(changed);
  content.remoteConfig = values.dump();
  container.Unbind<ICloudEndpoint>();
  container.BindInstance(MakeRef<server::GameServer>(Folders::Data() / "server.db", std::move(content)))
      .As<ICloudEndpoint>();
}

}  // namespace velmora
