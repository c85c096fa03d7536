/*
 * Measures the cooldown of the free refresh from a timestamp in the player's saved progress, so no
 * timer has to run. `Refresh` only writes the current time there, and the remaining seconds are
 * worked out on request.
 */
#include "game/arena/dedovo/refresh_container_view_model.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {
namespace {

constexpr char NO_PLAYER_DATA[] = "Unexpected - playerData is null!";

}  // namespace

RefreshContainerViewModel::RefreshContainerViewModel() {
  if (const Ref<Player> player = playerProvider->LocalPlayer()) playerData = player->DataRef();
}

int64_t RefreshContainerViewModel::GetSecondsUntilNextRefresh() const {
  if (!playerData) {
    VortisanLogger::LogReportedError(NO_PLAYER_DATA);
    // Without player data the full cooldown is reported, so the refresh never looks free.
    return FREE_REFRESH_COOLDOWN_SECONDS;
  }
  const DateTime last = LocalTimeFromTimestamp(playerData->dedOvoProgressData->lastRefreshTimestamp);
  // Fractions are dropped: 300.7 seconds elapsed count as 300 and leave 600. After 1000 seconds
  // the difference is -100, which becomes 0.
  const auto elapsed = static_cast<int64_t>((timeProvider->Now() - last).TotalSeconds());
  return std::max<int64_t>(0, FREE_REFRESH_COOLDOWN_SECONDS - elapsed);
}

bool RefreshContainerViewModel::Refresh() {
  if (!playerData) {
    VortisanLogger::LogReportedError(NO_PLAYER_DATA);
    return false;
  }
  playerData->dedOvoProgressData->lastRefreshTimestamp = ToRoundedTimestamp(timeProvider->Now());
  return true;
}

}  // namespace velmora
