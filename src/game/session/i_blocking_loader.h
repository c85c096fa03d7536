#pragma once

#include <functional>

namespace velmora {

// Covers the screen and holds input while an action runs; after a failure the player is offered to try it again.
// Rules ask for it here, and the screens' loading overlay answers.
class IBlockingLoader {
 public:
  // The action reports whether it succeeded.
  using Action = std::function<void(std::function<void(bool)> done)>;

  virtual ~IBlockingLoader() = default;
  // `onComplete` hears of success, or of the failure once the player gives up.
  virtual void Load(Action action, std::function<void(bool)> onComplete) = 0;
};

}  // namespace velmora
