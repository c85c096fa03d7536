#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

class Archive;
class ITimeProvider;

VELMORA_ENUM(ChatMessageType, Standard = 0, System = 1);

struct ChatMessage {
  using Types = ChatMessageType;

  // The key of a message that could not be sent.
  static constexpr char LOCAL_ONLY_KEY[] = "Local memory only";

  // The keys of the members that a channel is ordered and trimmed by, which `Fields` lists with the others.
  struct Keys {
    static constexpr char TIME[] = "time";
  };

  std::string key;  // Empty while the message is on its way; not stored.
  std::string text;
  Types type = Types::Standard;
  std::string userId;  // The author, or the player that a system message is about.
  int64_t time = 0;
  bool errorSending = false;  // Not stored.

  ChatMessage() = default;
  // What the signed-in user says now.
  ChatMessage(std::string text, const ITimeProvider& clock);

  void Fields(Archive& a);
};

}  // namespace velmora
