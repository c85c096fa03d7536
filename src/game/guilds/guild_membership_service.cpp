/*
 * Wraps one server call for founding a guild and one for leaving it, together with the local
 * changes that go with them. Founding is split in two: Found pays once the server agrees, and
 * WelcomeFounder stamps the join time and reports. Leave goes the other way round, dropping the
 * guild locally before it asks.
 */
#include "game/guilds/guild_membership_service.h"

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/i_guilds_backend.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

// Founding and leaving are seen by the game's own analytics and the product's, never by attribution.
constexpr AnalyticsSinks GUILD_SINKS{.backend = true, .product = true, .attribution = false};

}  // namespace

Task<BackendResult<bool>> GuildMembershipService::Found(GuildItemData guild) {
  arena->SaveLocalPlayer();
  const BackendResult<bool> founded = co_await backend->CreateGuild(guild);
  if (founded.IsOk()) {
    // Looked up after the wait, so the gold comes from whoever is the local player by then, and
    // none is spent without one.
    if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
      player->SpendGold(GuildDataConsts::GUILD_CREATION_COST, "CreateGuild");
    }
  }
  co_return founded;
}

void GuildMembershipService::WelcomeFounder() {
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    player->Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(timeProvider->Now());
  }
  analytics->ReportGenericEvent("CreateGuild", {}, GUILD_SINKS);
}

Task<BackendResult<bool>> GuildMembershipService::Leave() {
  gameFlow->SetAllowGuildInteractions(false);
  const Ref<ArenaPlayer> local = arena->LocalArenaPlayer();
  // Taken before the removal below, since the restore after a refusal has no other source for the
  // guild.
  const Ref<GuildItemData> former = local ? local->guildItemData : nullptr;
  arena->RemoveGuildForLocalPlayer();
  const BackendResult<bool> left = co_await backend->LeaveGuild();
  gameFlow->SetAllowGuildInteractions(true);
  // A guild with an empty id is not put back.
  if (left.IsOk()) {
    analytics->ReportGenericEvent("LeaveGuild", {}, GUILD_SINKS);
  } else if (former && !former->guildId.empty() && left.Error().code != ErrorCodes::Guilds::NotAMember) {
    arena->SetGuildForLocalPlayer(former);
  }
  co_return left;
}

}  // namespace velmora
