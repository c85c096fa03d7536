#include "game/guilds/guild_joining_service.h"

#include <optional>

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/guilds/guilds_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Joining is seen by the game's own analytics and the product's, never by attribution.
constexpr AnalyticsSinks GUILD_SINKS{.backend = true, .product = true, .attribution = false};

}  // namespace

Task<BackendResult<bool>> GuildJoiningService::Join(std::string guildId, std::string inviteMessageKey,
                                                    Ref<GuildItemData> guild, std::string source) {
  gameFlow->SetAllowGuildInteractions(false);
  // The member list copies the player's name and power as the server has them.
  arena->SaveLocalPlayer();
  const BackendResult<bool> joined = co_await backend->JoinGuild(guildId, inviteMessageKey);
  if (!joined.IsOk()) {
    gameFlow->SetAllowGuildInteractions(true);
    co_return joined;
  }
  // Should the summary not be read, the record's change brings the guild later.
  if (!guild) guild = co_await arena->GetGuildsManager().GetGuildBaseData(guildId);
  if (guild) arena->SetGuildForLocalPlayer(guild);
  gameFlow->SetAllowGuildInteractions(true);
  analytics->ReportGenericEvent("JoinGuild", {{"Source", source}}, GUILD_SINKS);
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    player->Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(timeProvider->Now());
  }
  co_return true;
}

}  // namespace velmora
