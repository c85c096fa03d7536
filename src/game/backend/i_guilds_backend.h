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

namespace velmora {

struct GuildExtendedData;
struct GuildItemData;

// The backend client's guilds.
class IGuildsBackend : public BackendClientCallbacks {
 public:
  virtual ~IGuildsBackend() = default;

  using GuildList = std::vector<Ref<GuildItemData>>;

  // The guilds, or why the server gave none.
  virtual Task<BackendResult<GuildList>> GetGuildsForUser() = 0;
  virtual Task<BackendResult<GuildList>> SearchGuilds(const std::string& searchPhrase) = 0;
  // Each of these is true once the server has done it, or the server's refusal. The key is empty without an invitation.
  virtual Task<BackendResult<bool>> JoinGuild(const std::string& guildId, const std::string& inviteMessageKey) = 0;
  virtual Task<BackendResult<bool>> LeaveGuild() = 0;
  virtual Task<BackendResult<bool>> CreateGuild(const GuildItemData& guild) = 0;
  virtual Task<BackendResult<bool>> UpdateGuild(const GuildItemData& guild) = 0;
  virtual Task<BackendResult<bool>> InviteToGuild(const std::string& inviteeId) = 0;
  virtual Task<BackendResult<bool>> RequestInviteToGuild(const std::string& guildId) = 0;
  virtual Task<BackendResult<bool>> KickFromGuild(const std::string& guildId, const std::string& kickedUserId) = 0;
  // Both throw when the record is missing or does not come within a second.
  virtual Task<Ref<GuildItemData>> GetGuildBaseData(std::string guildId) = 0;
  virtual Task<Ref<GuildExtendedData>> GetGuildExtendedData(std::string guildId) = 0;
  virtual bool ListenToGuildChanges(const std::string& guildId) = 0;
  virtual void UnListenToGuildChanges(const std::string& guildId) = 0;

  Event<Ref<GuildItemData>> OnGuildBaseDataUpdated;
  // For any guild, followed or not.
  Event<const std::string& /*guildId*/> OnGuildDeleted;
};

}  // namespace velmora
