#pragma once

#include <filesystem>
#include <mutex>

#include "core/di/container.h"
#include "core/runtime/runtime.h"

namespace velmora::server {

// The game's rules of battle for a server that runs outside any game: the static data of the game's content folder and
// the few services that heroes and the battle engine reach without injection, so that the server can fight a battle's
// record again. A server inside a game uses the game's own. Its runtime is the current one while it lives.
class BattleRules {
 public:
  // The battle engine and the weighing of heroes keep what they are in the middle of (the dice, the viewing context,
  // the battle under way) in the runtime, which every thread of the process shares: the servers that serve one
  // process's requests side by side fight battles again and weigh heroes one at a time, each within this.
  [[nodiscard]] static std::unique_lock<std::mutex> TakeTurn();

  // Throws when the content is refused.
  explicit BattleRules(const std::filesystem::path& contentDir);
  BattleRules(const BattleRules&) = delete;
  ~BattleRules();

 private:
  Runtime runtime;
  Container container;
};

}  // namespace velmora::server
