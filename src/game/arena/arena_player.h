#pragma once

#include <string>

#include "core/ownership/tracked.h"

namespace velmora {

/// A player as the backend knows them.
class ArenaPlayer : public Tracked {
 public:
  bool HasGuild() const { return !guildId.empty(); }

  std::string guildId;
};

}  // namespace velmora
