#pragma once

#include <cstdint>

namespace velmora {

// How many times the local player has started the game.
class IPlaySessionsCounter {
 public:
  virtual ~IPlaySessionsCounter() = default;

  virtual void Increment() = 0;
  // 0 while there is no local player.
  virtual int32_t Count() const = 0;
};

}  // namespace velmora
