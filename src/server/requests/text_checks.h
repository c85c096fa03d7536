#pragma once

#include <cstddef>
#include <string_view>

// What the server takes as text that other players are shown, or as an opaque token.
namespace velmora::server::TextChecks {

// Valid UTF-8 with at least one character that can be seen, and none that controls the terminal or turns the
// direction of what follows: a name that looks empty, or that rewrites the line it stands in, fools other players.
bool IsShownName(std::string_view text);
// Valid UTF-8 without control characters.
bool HasNoControls(std::string_view text);
// A text that players write for each other: a name, a description, a line of chat. It must show something, hold no
// more than `maxCharacters`, no character that IsShownName refuses but for line breaks where they are allowed, and
// nothing that a text could take for a tag, since the game draws other players' words as they are.
bool IsShownText(std::string_view text, size_t maxCharacters, bool allowLineBreaks);

}  // namespace velmora::server::TextChecks
