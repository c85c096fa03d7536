#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"

namespace velmora {

class ArenaLeague;

/// What the rules ask of the arena.
class IArenaManager {
 public:
  virtual ~IArenaManager() = default;

  /// Empty until the arena has started.
  virtual Ref<ArenaLeague> GetLeague(ArenaTypes arenaType) const = 0;
  /// The league that is fought on that map.
  virtual Ref<ArenaLeague> GetLeague(int32_t mapId) const = 0;
  virtual int32_t LocalPlayerVictoriesCount() const = 0;
  virtual int32_t FriendsCount() const = 0;
};

}  // namespace velmora
