/*
 * Works out the wait before the next guild change from the player's last join and the configured
 * interval: 23 hours after joining, an interval of 24 leaves 3600 seconds.
 */
#include "game/guilds/guild_change_interval_checker.h"

#include <cmath>

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

int64_t GuildChangeIntervalChecker::SecondsUntilGuildJoinAllowed() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a player the count starts at timestamp 0.
  const int64_t lastJoin = player ? player->LastGuildJoinRoundedTimestamp() : 0;
  const DateTime allowedAt =
      LocalTimeFromTimestamp(lastJoin).AddHours(static_cast<double>(configuration->guildJoinIntervalHours));
  const auto seconds = static_cast<float>((allowedAt - timeProvider->Now()).TotalSeconds());
  // Rounding up makes a remaining 0.2 seconds read as 1, not as 0, which would mean allowed.
  return static_cast<int64_t>(std::ceil(seconds));
}

}  // namespace velmora
