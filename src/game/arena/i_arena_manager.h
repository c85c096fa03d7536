#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"

namespace velmora {

class ArenaLeague;

// What the rules ask of the arena.
class IArenaManager {
 public:
  virtual ~IArenaManager() = default;

  virtual Ref<ArenaLeague> GetLeague(ArenaTypes arenaType) = 0;
  // The league that is fought on that map.
  virtual Ref<ArenaLeague> GetLeague(int32_t mapId) = 0;
  virtual int32_t GetLocalPlayerVictories() const = 0;
  virtual int32_t FriendsCount() const = 0;
};

}  // namespace velmora
