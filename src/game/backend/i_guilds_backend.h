#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

  virtual void GetGuildsForUser(GuildsCallback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void SearchGuilds(const std::string& searchPhrase, GuildsCallback onSuccess, ErrorDataCallback onFailure) = 0;
  // The key is empty without an invitation.
  virtual void JoinGuild(const std::string& guildId, const std::string& inviteMessageKey, Callback onSuccess,
                         ErrorDataCallback onFailure) = 0;
  virtual void LeaveGuild(Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void CreateGuild(const GuildItemData& guild, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void UpdateGuild(const GuildItemData& guild, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void InviteToGuild(const std::string& inviteeId, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void RequestInviteToGuild(const std::string& guildId, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void KickFromGuild(const std::string& guildId, const std::string& kickedUserId, Callback onSuccess,
                             ErrorDataCallback onFailure) = 0;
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
