#pragma once

#include <string>

#include "core/ownership/event.h"

namespace velmora {

struct GuildBannerData;

// Whoever a leaderboard ranks: a player or a guild.
class ILeaderboardRanker {
 public:
  virtual ~ILeaderboardRanker() = default;

  virtual std::string Id() const = 0;
  virtual std::string DisplayName() const = 0;
  // A second line under the name; empty for none.
  virtual std::string SubDisplayName() const = 0;
  // Null for none.
  virtual const GuildBannerData* BannerData() const = 0;

  Event<> onPlayerDetailsUpdated;
};

}  // namespace velmora
