#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/backend/callbacks.h"
#include "game/backend/gateway/error_data.h"
#include "game/player/energy/energy_usage_log.h"

namespace velmora {

class ArenaLeague;
class Mine;
struct CharacterDTO;
struct ConsumableItemData;
struct OverworldLocation;

// What the server holds of a mine's tile, as the text of each record; both are empty when the call failed.
struct OnlineTile {
  std::string tileJson;
  std::string extendedJson;
};

// The backend client's online maps and their mines.
class IMinesBackend : public BackendClientCallbacks {
 public:
  virtual ~IMinesBackend() = default;

  // Raises `OnOnlineTileChanged` for the tiles of that map until `StopMapRefresh`.
  virtual bool GetMapOnlineTileData(Ref<ArenaLeague> league, int32_t mapId) = 0;
  virtual void StopMapRefresh() = 0;
  // Follows the player's next attack, score and tiles in that league.
  virtual void ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) = 0;
  // Raises `OnOnlineTileChanged` with what it read.
  virtual Task<OnlineTile> RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine) = 0;
  virtual Task<OnlineTile> SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                                      const std::vector<CharacterDTO>& characters) = 0;
  // The amount collected, or the server's refusal.
  virtual Task<BackendResult<int32_t>> NotifyCollectedMine(const ArenaLeague& league,
                                                           const OverworldLocation& location) = 0;
  // The seed of the dice that the battle is to be fought with, once the server has opened it; nothing when it has not.
  virtual Task<std::optional<int64_t>> StartTileBattle(const ArenaLeague& league, const OverworldLocation& location,
                                                       const EnergyUsageLog& energyUsageLog) = 0;
  // Each is true once the server has taken it.
  virtual Task<bool> UpgradeTile(const ArenaLeague& league, const OverworldLocation& location) = 0;
  virtual Task<bool> UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                                     const ConsumableItemData& item) = 0;
  virtual Task<bool> AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                                 const EnergyUsageLog& energyUsageLog) = 0;
  // The energy that the attack costs, or the server's refusal.
  virtual Task<BackendResult<int32_t>> ValidateMineBeforeMatch(const ArenaLeague& league,
                                                               const OverworldLocation& location,
                                                               const std::string& defenderId) = 0;

  Event<const std::string& /*leagueName*/, int64_t /*nextAttack*/> OnPlayerNextAttackUpdated;
  Event<const OverworldLocation&, const std::string& /*tileJson*/, const std::string& /*extendedJson*/>
      OnOnlineTileChanged;
  Event<const OverworldLocation&> OnOnlineTileLost;
};

}  // namespace velmora
