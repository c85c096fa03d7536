#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/backend/contract/server_contract.h"

namespace velmora {

struct ChatMessage;

VELMORA_ENUM(ChatChannelType, General = 0, PvPArea = 1, Event = 2, Guild = 3);

// One conversation, with the messages seen in it so far.
struct ChatChannel {
  using Types = ChatChannelType;

  static constexpr auto CHATS_GLOBAL_FORMAT = ServerContract::Join(ServerContract::Paths::CHATS, "/{0}/{1}");
  static constexpr auto CHATS_CYCLE_FORMAT = ServerContract::Join(ServerContract::Paths::CHATS_CYCLES, "/{0}/{1}/{2}");
  static constexpr char GLOBAL_CHANNEL[] = "global";
  static constexpr char GLOBAL_GROUP[] = "global-1";
  static constexpr char GUILDS_CHANNEL[] = "guilds";

  Types type = Types::General;
  std::string channel;
  std::string cycle;  // Empty for none.
  std::string group;
  std::vector<Ref<ChatMessage>> messages;

  ChatChannel(Types type, std::string channel, std::string group, std::string cycle = {})
      : type(type), channel(std::move(channel)), cycle(std::move(cycle)), group(std::move(group)) {}

  // Where the messages lie in the realtime database.
  std::string ListenPath() const;
};

}  // namespace velmora
