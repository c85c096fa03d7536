#include "server/install_server.h"

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "platform/cloud/install_cloud.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "server/game_server.h"

namespace velmora {
namespace {

// Keeps the server's seeds apart from the game's own draws.
constexpr int64_t DICE_SALT = 0x5eed'd1ce;

}  // namespace

void InstallServer(Container& container) {
  // The game plays on a server elsewhere.
  if (!Settings::GetString(SERVER_SETTING).empty()) return;
  try {
    auto content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");
    // The server inside plays as repeatably as its game: its battles' seeds follow from the game's dice, which
    // drawing them leaves untouched.
    Random follower = GameRandom::GetRandom();
    const server::BattleDice dice(Random(follower.Next() ^ DICE_SALT));
    container.BindInstance(MakeRef<server::GameServer>(Folders::Data() / "server.db", std::move(content), dice))
        .As<ICloudEndpoint>();
  } catch (const std::exception& error) {
    VortisanLogger::LogError(std::string("The server could not start: ") + error.what());
  }
}

}  // namespace velmora
