#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/cloud/transport/protocol.h"

namespace velmora::server {

class Store;

// Allows `burst` at once, and one more for each `intervalMs` that passes, up to `burst` again.
class RateLimit {
 public:
  constexpr RateLimit(int32_t burst, int64_t intervalMs) : burst(burst), intervalMs(intervalMs) {}

  // Takes one turn at that Unix time in milliseconds, or says that none is left.
  bool Take(int64_t now);
  // Whether every turn has come back by then, as if none had been taken.
  bool IsFull(int64_t now) const { return fullAt <= now; }
  int64_t IntervalMs() const { return intervalMs; }
  int32_t Burst() const { return burst; }

 private:
  int32_t burst;
  int64_t intervalMs;
  // When the bucket would be full again; before that, each turn taken moved it on by one interval.
  int64_t fullAt = 0;
};

// One pace for each of many: accounts, connections or addresses, each with its own turns. Only those who took a turn
// lately are held, so it stays as small as the number of players who are busy.
class Paces {
 public:
  Paces(int32_t burst, int64_t intervalMs) : each(burst, intervalMs) {}

  bool Take(const std::string& who, int64_t now);
  // Where several servers share the store, counts the turns there under that name, which each server gives the same
  // pace, so that a player whose requests go to several servers is paced as on one. Otherwise they stay here.
  void CountIn(Store& store, std::string name);

 private:
  RateLimit each;
  // Where the turns are counted, when not here.
  Store* shared = nullptr;
  std::string name;
  std::unordered_map<std::string, RateLimit> taken;
  int64_t nextSweep = 0;
};

// Refuses the request, with `permission-denied` and `TOO_FAST_MESSAGE`.
[[noreturn]] void RefuseTooFast();

}  // namespace velmora::server
