#pragma once

#include <cstdint>
#include <functional>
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

// The backend client's online maps and their mines.
class IMinesBackend : public BackendClientCallbacks {
 public:
  virtual ~IMinesBackend() = default;

  // Raises `OnOnlineTileChanged` for the tiles of that map until `StopMapRefresh`.
  virtual bool GetMapOnlineTileData(Ref<ArenaLeague> league, int32_t mapId) = 0;
  virtual void StopMapRefresh() = 0;
  // Follows the player's next attack, score and tiles in that league.
  virtual void ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) = 0;
  virtual Task<> RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine, TileCallback onCompletion) = 0;
  // Both texts are empty when the call fails.
  virtual void SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                          const std::vector<CharacterDTO>& characters, TileCallback onComplete) = 0;
  virtual void NotifyCollectedMine(const ArenaLeague& league, const OverworldLocation& location, IntCallback onCollect,
                                   TextCallback onError) = 0;
  virtual void StartTileBattle(const ArenaLeague& league, const OverworldLocation& location,
                               const EnergyUsageLog& energyUsageLog, Callback onFail) = 0;
  virtual void UpgradeTile(const ArenaLeague& league, const OverworldLocation& location, Callback onFail) = 0;
  virtual void UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                               const ConsumableItemData& item, JsonCallback onSuccess, TextCallback onFail) = 0;
  virtual void AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                           const EnergyUsageLog& energyUsageLog, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  // `onSuccess` gets the energy cost.
  virtual void ValidateMineBeforeMatch(const ArenaLeague& league, const OverworldLocation& location,
                                       const std::string& defenderId, IntCallback onSuccess,
                                       ErrorDataCallback onError) = 0;

  Event<const std::string& /*leagueName*/, int64_t /*nextAttack*/> OnPlayerNextAttackUpdated;
  Event<const OverworldLocation&, const std::string& /*tileJson*/, const std::string& /*extendedJson*/>
      OnOnlineTileChanged;
  Event<const OverworldLocation&> OnOnlineTileLost;
};

}  // namespace velmora
