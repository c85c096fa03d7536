#pragma once

#include <optional>
#include <string>

namespace velmora {

struct ArenaMessage;

// What the inbox's screens decide about a message, whoever shows it.
namespace InboxRules {

inline constexpr char WHATS_NEW_FALLBACK[] =
    "Warlords,\nThis version contains fixes and performance improvements.\nThanks for updating!";
inline constexpr char CONTENT_ERROR[] = "Error loading message content";
inline constexpr char MUST_BE_COLLECTED[] = "Inbox messages must be collected within {0} days";

// Unclaimed, and not an announcement, which is read before it is claimed.
bool CanBatchClaim(const ArenaMessage& message, bool claimed);
// "View" once claimed, or while there is nothing to claim; "Claim" for a message with rewards.
std::string ButtonText(const ArenaMessage& message, bool claimed);
// Whether "View" has something to show. A match shows its battle, which one without a record lacks, and so does one
// taken from nobody on guard once it is read: reading it is all there is to do.
bool CanView(const ArenaMessage& message, bool claimed);
// A claimed message is shown as collected and credits nothing, but only a presentation that runs may take that
// word: a message without rewards presents nothing, and must leave the next one's rewards alone.
bool SkipsCollection(const ArenaMessage& message, bool claimed);
// Its text lies on the server's file storage rather than among the game's texts.
bool IsOnline(const ArenaMessage& message);
// What the detailed message shows when its text came, or did not.
std::string ShownText(const ArenaMessage& message, const std::optional<std::string>& loaded);

}  // namespace InboxRules
}  // namespace velmora
