#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/arena_types.h"

namespace velmora {

class ArenaLeague;
class Mine;
struct BattleRule;
struct OverworldLocation;

// What the rules ask of the arena.
class IArenaManager {
 public:
  virtual ~IArenaManager() = default;

  virtual Ref<ArenaLeague> GetLeague(ArenaTypes arenaType) = 0;
  // The league that is fought on that map.
  virtual Ref<ArenaLeague> GetLeague(int32_t mapId) = 0;
  // The rules of the league at that place, while the player's membership of it is valid; none otherwise.
  virtual std::vector<BattleRule> GetRulesForLocation(const OverworldLocation& location) = 0;
  virtual int32_t GetLocalPlayerVictories() const = 0;
  virtual int32_t FriendsCount() const = 0;
  // Writes the guards that the local player has set at one of their online mines to its tile.
  virtual void UpdateOnlineMineHeroes(const Ref<Mine>& mine) = 0;
};

}  // namespace velmora
