#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

struct ChatChannel;
struct ChatMessage;

// What the chat does with the lines that come and go, whoever shows them.
namespace ChatRules {

// Adds a line that the server delivered, unless the channel has it already, or it is the player's own echo while a
// line of theirs is still on its way: the line in flight stands for it. Says whether it was added.
bool AcceptIncoming(ChatChannel& channel, const Ref<ChatMessage>& message, const std::string& localUserId);
// Takes away the line of that key; false when the channel has none.
bool Remove(ChatChannel& channel, const std::string& key);
// A failed line is sent again: it is in flight once more, with no key, so that its echo is not shown twice.
void PrepareResend(ChatMessage& message);
// Its author, or a player who may delete others' lines, may take back a player's line; nobody takes back the game's.
bool CanDelete(const ChatMessage& message, const std::string& localUserId, bool canDeleteMessages);
// A time-out holds while its end lies ahead.
bool IsTimedOut(int64_t cooldownEnd, int64_t nowMs);
// A line of the game's: "{name}" is the player it is about, and "{id}" names another player by their id.
std::string ReplaceTokens(const std::string& text, const std::string& subjectName,
                          const std::function<std::string(const std::string& userId)>& nameOf);

}  // namespace ChatRules
}  // namespace velmora
