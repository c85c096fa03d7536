/*
 * Decides which chat lines are added, removed, resent or deletable, and fills in the names in the
 * game's lines. An empty key marks a line in flight, and AcceptIncoming and PrepareResend both
 * depend on that.
 */
#include "game/social/chat/chat_rules.h"

#include <algorithm>
#include <regex>

#include "core/text/string_functions.h"
#include "game/arena/arena_player.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"

namespace velmora::ChatRules {

bool AcceptIncoming(ChatChannel& channel, const Ref<ChatMessage>& message, const std::string& localUserId) {
  const auto held = [&](const Ref<ChatMessage>& other) { return other->key == message->key; };
  // A key that is already held means a repeated delivery.
  if (std::ranges::any_of(channel.messages, held)) return false;
  // An empty local id matches nobody, so a message with an empty author is not taken for the
  // player's own.
  const bool isOwn = !localUserId.empty() && message->userId == localUserId;
  const bool ownInFlight = std::ranges::any_of(channel.messages, [](const auto& other) { return other->key.empty(); });
  if (isOwn && ownInFlight) return false;
  channel.messages.push_back(message);
  return true;
}

bool Remove(ChatChannel& channel, const std::string& key) {
  const auto found = std::ranges::find(channel.messages, key, [](const auto& message) { return message->key; });
  if (found == channel.messages.end()) return false;
  channel.messages.erase(found);
  return true;
}

void PrepareResend(ChatMessage& message) {
  message.errorSending = false;
  message.key.clear();
}

bool CanDelete(const ChatMessage& message, const std::string& localUserId, bool canDeleteMessages) {
  if (message.type == ChatMessage::Types::System) return false;
  return message.userId == localUserId || canDeleteMessages;
}

// An end of 5000 still holds at 4999 and is over at 5000; an end of 0 means no time-out.
bool IsTimedOut(int64_t cooldownEnd, int64_t nowMs) { return cooldownEnd > 0 && cooldownEnd > nowMs; }

std::string ReplaceTokens(const std::string& text, const std::string& subjectName,
                          const std::function<std::string(const std::string& userId)>& nameOf) {
  // The subject goes in first, so that the loop below does not look up "name" as a player id.
  std::string replaced = Replace(text, "{name}", subjectName);
  // The lazy match stops at the first closing brace, so "{a} and {b}" is two tokens and not one.
  static const std::regex TOKEN("\\{.*?\\}", std::regex::icase);
  std::string result;
  auto last = replaced.cbegin();
  for (std::sregex_iterator match(replaced.begin(), replaced.end(), TOKEN), end; match != end; ++match) {
    const std::string id = match->str().substr(1, match->str().size() - 2);
    result.append(last, replaced.cbegin() + match->position());
    if (id.empty()) {
      // Empty braces hold no id and are kept as they are.
      result += match->str();
    } else {
      const std::string name = nameOf(id);
      // An id without a known name shows as UNKNOWN_NAME instead of leaving a gap in the line.
      result += name.empty() ? ArenaPlayer::UNKNOWN_NAME : name;
    }
    last = replaced.cbegin() + match->position() + match->length();
  }
  // Adds the text after the last token, or the whole line when there was none.
  result.append(last, replaced.cend());
  return result;
}

}  // namespace velmora::ChatRules
