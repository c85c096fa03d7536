/*
 * Answers from the message and the claim state passed in, keeping nothing between calls.
 */
#include "game/social/inbox/inbox_rules.h"

#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"

namespace velmora::InboxRules {

bool CanBatchClaim(const ArenaMessage& message, bool claimed) {
  return !claimed && message.type != ArenaMessageType::Announcement;
}

std::string ButtonText(const ArenaMessage& message, bool claimed) {
  return claimed || message.rewards.empty() ? "View" : "Claim";
}

bool CanView(const ArenaMessage& message, bool claimed) {
  if (message.type != ArenaMessageType::Match) return true;
  // The null check comes first because a match message may lack its record.
  return message.match && (!message.match->defenderStartChars.empty() || !claimed);
}

bool SkipsCollection(const ArenaMessage& message, bool claimed) { return claimed && !message.rewards.empty(); }

bool IsOnline(const ArenaMessage& message) { return message.infoPath.starts_with("http"); }

std::string ShownText(const ArenaMessage& message, const std::optional<std::string>& loaded) {
  // Empty loaded text counts as not loaded: an online message then falls back to a fixed text,
  // while any other shows infoPath, which is its text.
  if (loaded && !loaded->empty()) return *loaded;
  if (!IsOnline(message)) return message.infoPath;
  if (message.key.starts_with("whatsnew")) return WHATS_NEW_FALLBACK;
  return CONTENT_ERROR;
}

}  // namespace velmora::InboxRules
