#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"

namespace velmora {

class ILocalPlayerProvider;
class ITimeProvider;
struct GameConfiguration;

// A player founds or joins a guild once in an interval, counted from the last time.
class IGuildChangeIntervalChecker {
 public:
  virtual ~IGuildChangeIntervalChecker() = default;
  // 0 or less while joining or founding is allowed.
  virtual int64_t SecondsUntilGuildJoinAllowed() const = 0;
};

class GuildChangeIntervalChecker : public IGuildChangeIntervalChecker, public Tracked {
 public:
  int64_t SecondsUntilGuildJoinAllowed() const override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<GameConfiguration> configuration;
};

}  // namespace velmora
