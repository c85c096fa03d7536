#pragma once

#include <string>

namespace velmora {

class Mine;

// What takes a battle over an online mine away from the player while it is fought.
enum class MineBattleInterruption {
  None,
  // The mine no longer belongs to the player fought for it.
  Captured,
  // Another player than the one fighting has locked it.
  Locked,
};

// As the mine's online record now stands.
MineBattleInterruption InterruptionOfMineBattle(const Mine& mine, const std::string& enemyUserId,
                                                const std::string& localUserId);

}  // namespace velmora
