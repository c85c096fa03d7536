#pragma once

#include <filesystem>

#include "core/di/container.h"
#include "core/runtime/runtime.h"

namespace velmora::server {

// The game's rules of battle for a server that runs outside any game: the static data of the game's content folder and
// the few services that heroes and the battle engine reach without injection, so that the server can fight a battle's
// record again. A server inside a game uses the game's own. Its runtime is the current one while it lives.
class BattleRules {
 public:
  // Throws when the content is refused.
  explicit BattleRules(const std::filesystem::path& contentDir);
  BattleRules(const BattleRules&) = delete;
  ~BattleRules();

 private:
  Runtime runtime;
  Container container;
};

}  // namespace velmora::server
