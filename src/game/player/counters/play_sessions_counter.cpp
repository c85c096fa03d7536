/*
 * Keeps the session count in the current local player's data and holds no number itself, so after
 * the player is replaced the calls follow the new one without any reset.
 */
#include "game/player/counters/play_sessions_counter.h"

#include "core/log/vortisan_logger.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void PlaySessionsCounter::Increment() {
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    ++player->Data().sessionsCount;
  } else {
    VortisanLogger::LogReportedError("Unexpected null player when incrementing play sessions counter!");
  }
}

int32_t PlaySessionsCounter::Count() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player ? player->Data().sessionsCount : 0;
}

}  // namespace velmora
