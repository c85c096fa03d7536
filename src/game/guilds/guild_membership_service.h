#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class ArenaManager;
class IAnalyticsManager;
class IGameFlow;
class IGuildsBackend;
class ILocalPlayerProvider;
class ITimeProvider;
struct GuildItemData;

// The local player's founding of a guild and their leaving of one. Whoever may found or leave is the caller's to
// check; the caller shows the answer.
class IGuildMembershipService {
 public:
  virtual ~IGuildMembershipService() = default;

  // Asks the server to found `guild`, the player's record sent first since the member list copies their name and
  // power as the server has them. The gold of founding goes only once the server has founded it. Ends with the
  // server's answer.
  virtual Task<BackendResult<bool>> Found(GuildItemData guild) = 0;
  // What a founding leaves once the founder is welcomed into the guild: the time of the join, kept for the interval
  // between joins, and the founding reported.
  virtual void WelcomeFounder() = 0;
  // Takes the player out of their guild at once and asks the server to, holding off other guild actions until it
  // answers. Should it refuse, the guild comes back, since the player is still one of its members, unless the server
  // says that they were in none. A leaving that the server took is reported. Ends with the server's answer.
  virtual Task<BackendResult<bool>> Leave() = 0;
};

class GuildMembershipService final : public IGuildMembershipService, public Tracked {
 public:
  Task<BackendResult<bool>> Found(GuildItemData guild) override;
  void WelcomeFounder() override;
  Task<BackendResult<bool>> Leave() override;

 private:
  Inject<ArenaManager> arena;
  Inject<IGameFlow> gameFlow;
  Inject<IGuildsBackend> backend;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
