#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/backend/callbacks.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

struct ArenaMessage;
struct ChatChannel;
struct ChatMessage;

// The backend client's chat and inbox.
class IChatBackend : public BackendClientCallbacks {
 public:
  virtual ~IChatBackend() = default;

  // The path of the new message, or why it was not sent.
  virtual Task<BackendResult<std::string>> SendChatMessage(const std::string& msg, const ChatChannel& channel) = 0;
  // Each is true once the server has taken it.
  virtual Task<bool> DeleteChatMessage(const ChatChannel& channel, const ChatMessage& message) = 0;
  virtual void ListenToChatChannel(const ChatChannel& channel, bool shouldListen) = 0;
  virtual void ListenToLocalPlayerChatCooldown(bool shouldListen, LongCallback onPlayerChatCooldownUpdated) = 0;
  virtual Task<bool> SetChatCooldown(const std::string& userId, int64_t endTime) = 0;
  virtual Task<bool> SetMessageAsCollcted(const std::string& messageId) = 0;

  // Every change of the inbox repeats all uncollected messages.
  Event<Ref<ArenaMessage>> OnArenaMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageDeleted;
};

}  // namespace velmora
