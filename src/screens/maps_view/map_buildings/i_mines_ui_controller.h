#pragma once

#include <functional>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/ownership/ref.h"

namespace velmora {

class Mine;
struct ArenaMessage;

// What another feature's screen asks of the scene's mines, which MinesManager answers: the arena's map, the inbox and
// the kingdom find it on the scene by this interface.
class IMinesUIController {
 public:
  virtual ~IMinesUIController() = default;

  // The player tapped a mine: the advisor, the guards' formation, or a battle for it, by the mine's state.
  virtual void PlayerEnteredMine(const Ref<Mine>& mine) = 0;
  // Collects the mine's yield; the reward flies from `position`.
  virtual void PresentCollectMine(const Ref<Mine>& mine, Vector2 position) = 0;
  // Fetches the battle of an inbox message about a mine and shows it as a replay when someone else attacked; the
  // mine is not used. Ends once the dialog and any reward presentation are gone.
  virtual Task<> ShowMineMatch(Ref<Mine> mine, Ref<ArenaMessage> message, bool allowVictoryAnimation,
                               std::function<void()> onLoadingComplete) = 0;
};

}  // namespace velmora
