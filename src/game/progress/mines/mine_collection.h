#pragma once

#include <cstdint>
#include <functional>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class ArenaLeague;
class IMinesBackend;
class IVictoryAnimationManager;
class Mine;
class Player;

// What a mine's collection hands out, credited whether or not the scene that asked is still there to show it.
namespace MineCollection {

// A gold mine's `amount` goes to the player: through `animator` where there is one, which grants what it shows, and
// straight to the player where there is none. Nothing else is paid here.
void CreditYield(Player& player, Weak<IVictoryAnimationManager> animator, const Mine& mine, int32_t amount,
                 Vector2 position);

// What the screen that asked does at the collection's moments; each may be empty.
struct Hooks {
  // The server says that the player no longer holds the place; called before the player leaves it.
  std::function<void()> ownerLost;
  // Something was collected: the place's tile is to be read again.
  std::function<void()> refreshTile;
};

// Asks the server for the yield of a tournament place in `league`, the place being collected meanwhile, and credits
// what it answers whenever it does: a gold mine's gold to the player (through `animator`, which also shows a tower's
// points over it), the points to the player's score in the league, and the side quests of collecting and scoring. A
// refusal because the player no longer holds the place has them leave it. Either way the place is no longer being
// collected once the answer is handled.
Task<> CollectOnline(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> player,
                     Weak<IVictoryAnimationManager> animator, Vector2 position, Hooks hooks);

}  // namespace MineCollection
}  // namespace velmora
