#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/backend/callbacks.h"

namespace velmora {

struct ArenaMessage;
struct ChatChannel;
struct ChatMessage;

// The backend client's chat and inbox.
class IChatBackend : public BackendClientCallbacks {
 public:
  virtual ~IChatBackend() = default;

  // `onSuccess` gets the path of the new message.
  virtual void SendChatMessage(const std::string& msg, const ChatChannel& channel, TextCallback onSuccess,
                               TextCallback onError) = 0;
  virtual void DeleteChatMessage(const ChatChannel& channel, const ChatMessage& message, Callback onSuccess,
                                 TextCallback onError) = 0;
  virtual void ListenToChatChannel(const ChatChannel& channel, bool shouldListen) = 0;
  virtual void ListenToLocalPlayerChatCooldown(bool shouldListen, LongCallback onPlayerChatCooldownUpdated) = 0;
  virtual void SetChatCooldown(const std::string& userId, int64_t endTime, BoolCallback onComplete) = 0;
  virtual void SetMessageAsCollcted(const std::string& messageId, JsonCallback onSuccess, TextCallback onFailed) = 0;

  // Every change of the inbox repeats all uncollected messages.
  Event<Ref<ArenaMessage>> OnArenaMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageDeleted;
};

}  // namespace velmora
