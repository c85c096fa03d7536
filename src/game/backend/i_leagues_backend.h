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
  virtual Task<> GetLeagueCurrCycle(ArenaTypes arenaType, std::function<void(Ref<ArenaCycle>)> onCycle) = 0;
  virtual Task<> IsCurrCycle(Ref<ArenaLeague> league, BoolCallback isCurrCycle) = 0;
  virtual void ValidateLeague(const ArenaLeague& league,
                              std::function<void(bool isValid, const std::string& reason)> isLeagueDataValid) = 0;
  virtual void JoinLeague(ArenaTypes arenaType, std::function<void(Ref<ArenaLeagueData>)> onLeagueJoined,
                          TextCallback onError) = 0;
  // The hero id that the server confirms, or why it did not.
  virtual Task<BackendResult<int32_t>> ChooseHeroReward(const LiveEvent& liveEvent, int32_t heroId) = 0;
  virtual Task<BackendResult<int32_t>> ChooseHeroReward(const ArenaLeague& league, int32_t heroId) = 0;
  // None when the call failed or its reply could not be read.
  virtual Task<std::optional<std::vector<Ref<LiveSaleData>>>> GetLiveSales() = 0;
  virtual Task<BackendResult<std::vector<FeaturedHeroEventDto>>> GetFeaturedHeroEvents() = 0;
};

}  // namespace velmora
