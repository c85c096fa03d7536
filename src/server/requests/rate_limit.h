#pragma once

#include <cstdint>

namespace velmora::server {

// Allows `burst` at once, and one more for each `intervalMs` that passes, up to `burst` again.
class RateLimit {
 public:
  constexpr RateLimit(int32_t burst, int64_t intervalMs) : burst(burst), intervalMs(intervalMs) {}

  // Takes one turn at that Unix time in milliseconds, or says that none is left.
  bool Take(int64_t now);

 private:
  int32_t burst;
  int64_t intervalMs;
  // When the bucket would be full again; before that, each turn taken moved it on by one interval.
  int64_t fullAt = 0;
};

}  // namespace velmora::server
