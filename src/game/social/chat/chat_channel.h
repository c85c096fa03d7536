#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

struct ChatMessage;

VELMORA_ENUM(ChatChannelType, General = 0, PvPArea = 1, Event = 2, Guild = 3);

// One conversation, with the messages seen in it so far.
struct ChatChannel {
  using Types = ChatChannelType;

  static constexpr char CHATS_GLOBAL_FORMAT[] = "chats/{0}/{1}";
  static constexpr char CHATS_CYCLE_FORMAT[] = "chats/cycles/{0}/{1}/{2}";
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
