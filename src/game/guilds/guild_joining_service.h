#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class ArenaManager;
class IAnalyticsManager;
class IFirebaseManager;
class IGameFlow;
class ILocalPlayerProvider;
class ITimeProvider;
struct GuildItemData;

// The local player's join of a guild, from its profile or with an invitation from the inbox.
class IGuildJoiningService {
 public:
  virtual ~IGuildJoiningService() = default;

  // Asks the server to take the player into the guild, with the key of the inbox's invitation or none, and holds off
  // other guild actions until it answers. Once the player is a member, their guild is set from `guild` (read from the
  // server when it is empty), the time of the join kept for the interval between joins, and the join reported under
  // `source`. Ends with the server's refusal, or once all of that is done. Whoever may join is the caller's to check.
  virtual Task<BackendResult<bool>> Join(std::string guildId, std::string inviteMessageKey, Ref<GuildItemData> guild,
                                         std::string source) = 0;
};

class GuildJoiningService final : public IGuildJoiningService, public Tracked {
 public:
  Task<BackendResult<bool>> Join(std::string guildId, std::string inviteMessageKey, Ref<GuildItemData> guild,
                                 std::string source) override;

 private:
  Inject<ArenaManager> arena;
  Inject<IGameFlow> gameFlow;
  Inject<IFirebaseManager> backend;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITimeProvider> timeProvider;
  Inject<IAnalyticsManager> analytics;
};

}  // namespace velmora
