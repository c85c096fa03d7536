#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "game/backend/callbacks.h"
#include "game/backend/gateway/error_data.h"
#include "game/player/energy/energy_usage_log.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaLeague;
class ArenaPlayer;
class LiveEvent;
struct ArenaCycle;
struct ArenaLeagueData;
struct ArenaMatch;
struct ArenaMessage;
struct FeaturedHeroEventDto;
struct LiveSaleData;
struct OverworldLocation;
enum class ArenaTypes : int32_t;

// The backend client's matches, opponents, leagues and catalogues.
class ILeaguesBackend : public BackendClientCallbacks {
 public:
  virtual ~ILeaguesBackend() = default;

  // Both give the match its key and upload its replay.
  virtual void AddArenaMatch(Ref<ArenaMatch> match) = 0;
  // True once the server has taken the match and given it its key.
  virtual Task<bool> AddMinesMatch(const ArenaLeague& league, Ref<ArenaMatch> match, const OverworldLocation& location,
                                   const std::optional<EnergyUsageLog>& energyUsageLog) = 0;
  // The message's match, with its replay if that could be had; empty when the message brings none.
  virtual Task<Ref<ArenaMatch>> GetMatchBattleData(Ref<ArenaMessage> message) = 0;
  // Somebody of about the same power; empty when there is nobody.
  virtual Task<Ref<ArenaExtendedPlayer>> GetRandomBattlePlayer(Ref<ArenaPlayer> localPlayer) = 0;
  virtual Task<Ref<ArenaExtendedPlayer>> GetArenaExtendedPlayer(Ref<ArenaPlayer> playerToGet) = 0;
  // The arena's current cycle; empty when it could not be read.
  virtual Task<Ref<ArenaCycle>> GetLeagueCurrCycle(ArenaTypes arenaType) = 0;
  virtual Task<bool> IsCurrCycle(Ref<ArenaLeague> league) = 0;
  // True while the membership holds, or the server's reason why not.
  virtual Task<BackendResult<bool>> ValidateLeague(const ArenaLeague& league) = 0;
  // The new membership, or why the server gave none.
  virtual Task<BackendResult<Ref<ArenaLeagueData>>> JoinLeague(ArenaTypes arenaType) = 0;
  // The hero id that the server confirms, or why it did not.
  virtual Task<BackendResult<int32_t>> ChooseHeroReward(const LiveEvent& liveEvent, int32_t heroId) = 0;
  virtual Task<BackendResult<int32_t>> ChooseHeroReward(const ArenaLeague& league, int32_t heroId) = 0;
  // None when the call failed or its reply could not be read.
  virtual Task<std::optional<std::vector<Ref<LiveSaleData>>>> GetLiveSales() = 0;
  virtual Task<BackendResult<std::vector<FeaturedHeroEventDto>>> GetFeaturedHeroEvents() = 0;
};

}  // namespace velmora
