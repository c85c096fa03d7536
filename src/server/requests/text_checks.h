#pragma once

#include <cstddef>
#include <string_view>

// What the server takes as text that other players are shown, or as an opaque token.
namespace velmora::server::TextChecks {

// Valid UTF-8 without control characters.
bool HasNoControls(std::string_view text);
// A text that players write for each other: a player's or a guild's name, a description, a line of chat. It is valid
// UTF-8 with at least one character that can be seen, no more than `maxCharacters`, none that controls the terminal
// (but line breaks where they are allowed) or turns the direction of what follows, and nothing that a text could take
// for a tag: a name that looks empty, rewrites the line it stands in or passes for the game's own words fools other
// players.
bool IsShownText(std::string_view text, size_t maxCharacters, bool allowLineBreaks);

}  // namespace velmora::server::TextChecks
