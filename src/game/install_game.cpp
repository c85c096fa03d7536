#include "game/install_game.h"

#include "core/install_core.h"
#include "game/data/install_static_data.h"

namespace velmora {

void InstallGame(Container& container, const std::filesystem::path& contentDir) {
  InstallCore(container);
  InstallStaticData(container, contentDir);
}

}  // namespace velmora
