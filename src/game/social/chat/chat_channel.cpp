/*
 * Builds the database path of a channel: the global and guild channels leave out the cycle, even
 * if one is set, and the others place it between channel and group.
 */
#include "game/social/chat/chat_channel.h"

#include "core/text/format.h"

namespace velmora {

std::string ChatChannel::ListenPath() const {
  if (channel == GLOBAL_CHANNEL || channel == GUILDS_CHANNEL) return Format(CHATS_GLOBAL_FORMAT, channel, group);
  return Format(CHATS_CYCLE_FORMAT, channel, cycle, group);
}

}  // namespace velmora
